#include "intake/PdfText.h"

#include "intake/PdfModule.h"
#include "intake/ReaderModule.h"

namespace tevilo {

namespace {

constinit ReaderModule<PdfTextFunction> s_reader("tevilo_pdf", pdfTextEntryPoint, "has no PDF entry point");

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
    QString error;
    const PdfTextFunction read = s_reader.installed(&error);
    return textThrough(read, bytes, enough, stop, error);
}

QString _extractPdfTextInWorker(const QByteArray& bytes, const QStringList& readerFolders)
{
    QString error;
    const PdfTextFunction read = s_reader.load(readerFolders, &error);
    return textThrough(read, bytes, -1, nullptr, error);
}

} // namespace tevilo
