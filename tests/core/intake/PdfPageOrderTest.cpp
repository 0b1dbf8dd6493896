#include "IntakeFixtures.h"
#include "PdfText.h"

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

    EXPECT_EQ(_extractPdfTextInWorker(makePdf(pages)), expected);
}

} // namespace
