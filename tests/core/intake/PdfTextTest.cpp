/*
 * Runs the PDF text extraction on documents held in memory and compares the returned string, for
 * readable pages as well as for failures. The extractor is given bare bytes and hands back one
 * QString, so a failure comes back as text that starts with "Error extracting PDF". A page without
 * text gives an empty string, which sets it apart from a document that cannot be read.
 */
#include "intake/PdfText.h"
#include "IntakeFixtures.h"

#include <QPainter>
#include <QPdfWriter>
#include <QBuffer>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace tevilo;
using tevilo::testing::makePdf;
using tevilo::testing::TempFiles;

namespace {

TEST(PdfText, KeepsLinesAndSeparatesPages)
{
    const QString text = _extractPdfTextInWorker(makePdf({QStringLiteral("First line\nSecond line"),
                                                           QStringLiteral("Page two")}));
    // The blank line and the form feed close each page, the last one included, so two pages give
    // two form feeds.
    EXPECT_EQ(text, QStringLiteral("First line\nSecond line\n\n\fPage two\n\n\f"));
}

TEST(PdfText, MatchesPdftotextAcrossTheThreadSplit)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QStringList pages;
    for (int i = 0; i < 40; ++i)
        pages << QStringLiteral("Page %1 begins here\nand goes on, Ishmael %2\n\nNew paragraph").arg(i).arg(i * 7);
    TempFiles files;
    const QByteArray pdf = makePdf(pages);
    // The tool reads the same bytes that the extractor gets below, so both work from one document.
    const PickedFile file = files.write(QStringLiteral("book.pdf"), pdf);
    QProcess process;
    process.start(pdftotext, {file.path, QStringLiteral("-")});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(_extractPdfTextInWorker(pdf), QString::fromUtf8(process.readAllStandardOutput()));
}

TEST(PdfText, GivesNoTextForAPageWithoutText)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        // The painter is destroyed first and the writer after it, both before the bytes are read
        // below; painting has to end for the PDF to be complete.
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        painter.fillRect(QRect(100, 100, 2000, 2000), Qt::black); // a scan, as far as text goes
    }
    EXPECT_EQ(_extractPdfTextInWorker(pdf), QString());
}

TEST(PdfText, DescribesDocumentsItCannotRead)
{
    const QByteArray good = makePdf({QStringLiteral("Some text")});
    struct Case {
        const char* label;
        QByteArray bytes;
        QString expectedStart;
    } cases[] = {
        {"only a signature", "%PDF-1.4\n", QStringLiteral("Error extracting PDF: the document is damaged or is no PDF")},
        {"encrypted with a user password",
         "%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
         "2 0 obj << /Type /Pages /Kids [] /Count 0 >> endobj\n"
         "3 0 obj << /Filter /Standard /V 1 /R 2 /P -4 /O <" + QByteArray(64, 'a') + "> /U <" + QByteArray(64, 'b')
             + "> >> endobj\ntrailer << /Root 1 0 R /Encrypt 3 0 R /Size 4 /ID [<" + QByteArray(32, 'c') + "><"
             + QByteArray(32, 'c') + ">] >>\n%%EOF\n",
         QStringLiteral("Error extracting PDF: the document is protected by a password")},
        {"cut in half", good.left(good.size() / 3),
         QStringLiteral("Error extracting PDF: the document is damaged or is no PDF")},
    };
    for (const Case& c : cases) {
        const QString text = _extractPdfTextInWorker(c.bytes);
        // Only the start is compared, which leaves the rest of each message free to vary.
        EXPECT_TRUE(text.startsWith(c.expectedStart)) << c.label << ": " << text.toStdString();
    }
}

} // namespace
