#include "intake/EpubText.h"
#include "intake/PdfText.h"
#include "IntakeFixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

using namespace tevilo;
using tevilo::testing::EpubItem;
using tevilo::testing::makeEpub;
using tevilo::testing::makePdf;
using tevilo::testing::xhtml;

namespace {

// The PDF and EPUB readers are modules loaded on the first document of their
// kind. One that cannot be loaded gives the kind's error text and every
// place that was looked in, never a crash or an empty text.
TEST(ReaderModule, SaysWhereItLookedWhenTheReaderCannotBeLoaded)
{
    struct Case
    {
        const char* kind;
        const char* library;
        QByteArray document;
        std::function<QString(const QByteArray&, const QStringList&)> extract;
        QString expectedStart;
    };
    const Case cases[] = {
        {"PDF", "libtevilo_pdf.so.0", makePdf({QStringLiteral("Some text")}),
         [](const QByteArray& b, const QStringList& f) { return _extractPdfTextInWorker(b, f); },
         QStringLiteral("Error extracting PDF: the PDF reader could not be loaded; looked in:\n")},
        {"EPUB", "libtevilo_epub.so.0",
         makeEpub({EpubItem{QStringLiteral("c"), QStringLiteral("c.xhtml"), xhtml(QStringLiteral("<p>Some text</p>"))}}),
         [](const QByteArray& b, const QStringList& f) { return _extractEpubTextInWorker(b, f); },
         QStringLiteral("Error extracting EPUB: the EPUB reader could not be loaded; looked in:\n")},
    };
    for (const Case& c : cases) {
        // A folder without the reader, and one whose "reader" is no library.
        QTemporaryDir empty, broken;
        QFile fake(QDir(broken.path()).filePath(QString::fromLatin1(c.library)));
        ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
        fake.write("not a library");
        fake.close();
        const QString text = c.extract(c.document, {empty.path(), broken.path()});
        EXPECT_TRUE(text.startsWith(c.expectedStart)) << c.kind << ": " << text.toStdString();
        EXPECT_TRUE(text.contains(empty.path())) << c.kind;
        EXPECT_TRUE(text.contains(broken.path())) << c.kind;
    }
}

} // namespace
