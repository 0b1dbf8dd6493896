#include "intake/PdfText.h"

#include "intake/DocumentImport.h"
#include "intake/FileReading.h"
#include "intake/PdfModule.h"
#include "LibraryFolders.h"

#include <QtConcurrent/QtConcurrentRun>

#include <atomic>

namespace tevilo {

namespace {

// The reader once found in Tevilo's library folders; a failed look is made
// again on the next PDF.
std::atomic<PdfTextFunction> s_installedReader{nullptr};

// Read past the import's cap, so that the cut and the notice that the text
// was trimmed come out as they would from the whole document: one character
// beyond it tells both that the text goes on and whether the cut would split
// a surrogate pair. The reader returns whole runs of pages, all of them
// before the point where it stopped, so its text holds at least that much.
constexpr qsizetype kPastTheCap = 1;

QString textThrough(PdfTextFunction read, const QByteArray& bytes, qsizetype enough, const QString& loadError)
{
    if (!read)
        return pdfErrorText(QStringLiteral("the PDF reader could not be loaded; ") + loadError);
    QString text;
    return read(&bytes, enough, &text) ? text : pdfErrorText(text);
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
    // The import keeps no more than its cap: pages past it are not read.
    return QtConcurrent::run([path = file.path] {
        return _extractPdfTextInWorker(readFileBytes(path), kImportedTextCap + kPastTheCap);
    });
}

QString _extractPdfTextInWorker(const QByteArray& bytes, qsizetype enough)
{
    PdfTextFunction read = s_installedReader.load();
    QString error;
    if (!read) {
        read = loadPdfModule(libraryFolders(), &error);
        s_installedReader.store(read);
    }
    return textThrough(read, bytes, enough, error);
}

QString _extractPdfTextInWorker(const QByteArray& bytes, const QStringList& readerFolders)
{
    QString error;
    return textThrough(loadPdfModule(readerFolders, &error), bytes, -1, error);
}

} // namespace tevilo
