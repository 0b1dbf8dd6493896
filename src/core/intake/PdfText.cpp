/*
 * Runs the PDF module on a document's bytes and folds each outcome into one string. Both worker
 * overloads get the entry point from `s_reader` and pass it to textThrough(), which returns either
 * the text or the prefixed error.
 */
#include "intake/PdfText.h"

#include "intake/PdfModule.h"
#include "intake/ReaderModule.h"

#include <QCoreApplication>

namespace tevilo {

namespace {

// Shared by all imports; constant-initialized, so it costs no constructor at start.
constinit ReaderModule<PdfTextFunction> s_reader("tevilo_pdf", pdfTextEntryPoint, "has no PDF entry point");

QString textThrough(PdfTextFunction read, const QByteArray& bytes, qsizetype enough, const StopFlag* stop,
                    const QString& loadError)
{
    if (!read)
        return pdfErrorText(QCoreApplication::translate("PdfText", "the PDF reader could not be loaded; %1").arg(loadError));
    QString text;
    // On failure `text` holds the reason instead of the pages.
    return read(&bytes, enough, stop, &text) ? text : pdfErrorText(text);
}

} // namespace

QString pdfErrorText(const QString& description)
{
    return QCoreApplication::translate("PdfText", "Error extracting PDF: %1").arg(description);
}

QString _extractPdfTextInWorker(const QByteArray& bytes, qsizetype enough, const StopFlag* stop)
{
    QString error;
    const PdfTextFunction read = s_reader.installed(&error);
    return textThrough(read, bytes, enough, stop, error);
}

QString _extractPdfTextInWorker(const QByteArray& bytes, const QStringList& readerFolders)
{
    QString error;
    const PdfTextFunction read = s_reader.load(readerFolders, &error);
    // -1 sets no limit, so every page is read.
    return textThrough(read, bytes, -1, nullptr, error);
}

} // namespace tevilo
