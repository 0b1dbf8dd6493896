#include "intake/PdfText.h"

#include "intake/PdfModule.h"
#include "intake/ReaderModule.h"

namespace tevilo {

namespace {

std::atomic<PdfTextFunction> s_installedReader{nullptr};

const QString& moduleName()
{
    static const QString name = QStringLiteral("tevilo_pdf");
    return name;
}

QString lackingEntryPoint()
{
    return QStringLiteral("has no PDF entry point");
}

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
    const PdfTextFunction read =
        installedReaderModule(s_installedReader, moduleName(), pdfTextEntryPoint, lackingEntryPoint(), &error);
    return textThrough(read, bytes, enough, stop, error);
}

QString _extractPdfTextInWorker(const QByteArray& bytes, const QStringList& readerFolders)
{
    QString error;
    const auto read =
        loadReaderModule<PdfTextFunction>(readerFolders, moduleName(), pdfTextEntryPoint, lackingEntryPoint(), &error);
    return textThrough(read, bytes, -1, nullptr, error);
}

} // namespace tevilo
