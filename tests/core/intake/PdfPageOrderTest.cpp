#include "intake/PdfText.h"
#include "IntakeFixtures.h"

#include <gtest/gtest.h>

using namespace tevilo;
using tevilo::testing::makePdf;

namespace {

// A long document's pages are shared out between threads as they come free;
// whichever thread takes a page, its text stands where the page stands.
TEST(PdfText, JoinsPagesInTheirOrderWhicheverThreadTookThem)
{
    // Pages of very unequal weight, so that the threads fall out of step,
    // and a count that leaves a short share at the end.
    QStringList pages;
    for (int i = 0; i < 43; ++i) {
        QString page = QStringLiteral("Page %1 opens").arg(i);
        if (i % 5 == 0 || i == 42) {
            for (int line = 0; line < 30; ++line)
                page += QStringLiteral("\nline %1 of the heavy page %2").arg(line).arg(i);
        }
        pages << page;
    }
    // Each page on its own is extracted whole by one thread.
    QString expected;
    for (const QString& page : std::as_const(pages))
        expected += _extractPdfTextInWorker(makePdf({page}));
    ASSERT_TRUE(expected.endsWith(QStringLiteral("line 29 of the heavy page 42\n\n\f")));

    const QByteArray pdf = makePdf(pages);
    EXPECT_EQ(_extractPdfTextInWorker(pdf), expected);

    // Told when it has enough, it stops after whole pages: the text is the
    // document's beginning, at least that long, and far short of the whole.
    for (const qsizetype enough : {qsizetype(0), qsizetype(500), expected.size() / 3}) {
        const QString part = _extractPdfTextInWorker(pdf, enough);
        EXPECT_TRUE(expected.startsWith(part)) << enough;
        EXPECT_GT(part.size(), enough);
        EXPECT_TRUE(part.endsWith(QLatin1Char('\f'))) << enough;
        EXPECT_LT(part.size(), expected.size() * 3 / 4) << enough;
    }
    EXPECT_EQ(_extractPdfTextInWorker(pdf, expected.size()), expected);
}

} // namespace
