#include "intake/PdfText.h"

#include "intake/PdfModule.h"
#include "LibraryFolders.h"

#include <atomic>

namespace tevilo {

namespace {

// The reader once found in Tevilo's library folders; a failed look is made
// again on the next PDF.
std::atomic<PdfTextFunction> s_installedReader{nullptr};

QString textThrough(PdfTextFunction read, const QByteArray& bytes, qsizetype enough, const StopFlag* stop,
                    const QString& loadError)
{
    if (!read)
        return pdfErrorText(QStringLiteral("the PDF reader could not be loaded; ") + loadError);
    QString text;
    return read(&bytes, enough, stop, &text) ? text : pdfErrorText(text);
}

} // namespace

QString pdfErrorText(const QString& description)
{
    return QStringLiteral("Error extracting PDF: ") + description;
}

QString _extractPdfTextInWorker(const QByteArray& bytes, qsizetype enough, const StopFlag* stop)
{
    PdfTextFunction read = s_installedReader.load();
    QString error;
    if (!read) {
        read = loadPdfModule(libraryFolders(), &error);
        s_installedReader.store(read);
    }
    return textThrough(read, bytes, enough, stop, error);
}

QString _extractPdfTextInWorker(const QByteArray& bytes, const QStringList& readerFolders)
{
    QString error;
    return textThrough(loadPdfModule(readerFolders, &error), bytes, -1, nullptr, error);
}

} // namespace tevilo
