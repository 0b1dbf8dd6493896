#include "PdfText.h"

#include "FileReading.h"
#include "LibraryFolders.h"
#include "PdfModule.h"

#include <QtConcurrent/QtConcurrentRun>

#include <atomic>

namespace tevilo {

namespace {

// The reader once found in Tevilo's library folders; a failed look is made
// again on the next PDF.
std::atomic<PdfTextFunction> s_installedReader{nullptr};

QString textThrough(PdfTextFunction read, const QByteArray& bytes, const QString& loadError)
{
    if (!read)
        return pdfErrorText(QStringLiteral("the PDF reader could not be loaded; ") + loadError);
    QString text;
    return read(&bytes, &text) ? text : pdfErrorText(text);
}

} // namespace

QString pdfErrorText(const QString& description)
{
    return QStringLiteral("Error extracting PDF: ") + description;
}

QFuture<QString> _extractPdfText(const PickedFile& file)
{
    // One worker reads and extracts: Qt 6.4 can run a continuation twice
    // when it is attached to a future that is finishing on another thread.
    return QtConcurrent::run([path = file.path] { return _extractPdfTextInWorker(readFileBytes(path)); });
}

QString _extractPdfTextInWorker(const QByteArray& bytes)
{
    PdfTextFunction read = s_installedReader.load();
    QString error;
    if (!read) {
        read = loadPdfModule(libraryFolders(), &error);
        s_installedReader.store(read);
    }
    return textThrough(read, bytes, error);
}

QString _extractPdfTextInWorker(const QByteArray& bytes, const QStringList& readerFolders)
{
    QString error;
    return textThrough(loadPdfModule(readerFolders, &error), bytes, error);
}

} // namespace tevilo
