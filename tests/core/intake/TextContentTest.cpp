#include "intake/IntakeError.h"
#include "intake/TextContent.h"
#include "IntakeFixtures.h"

#include <gtest/gtest.h>

using namespace tevilo;
using tevilo::testing::TempFiles;

namespace {

TEST(TextContent, ReadsAndDecodesTheWholeFile)
{
    // Around the reading's chunks (a mebibyte) and the decoding's stretches
    // (65,536 bytes), with characters of every length across the seams.
    TempFiles files;
    const QByteArray unit = "Call me Ishmael. \xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80 ";
    for (const qsizetype units : {qsizetype(0), qsizetype(1), 65'536 / unit.size() + 1, 1'048'576 / unit.size() + 3}) {
        const QByteArray bytes = unit.repeated(units);
        const QString text = _readTextContentInWorker(files.write(QStringLiteral("t.txt"), bytes).path);
        EXPECT_EQ(text, QString::fromUtf8(bytes)) << bytes.size();
    }
}

// A file with no UTF-8 in it is no damaged UTF-8: its é is Latin-1's.
TEST(TextContent, ReadsALatin1FileAsLatin1)
{
    TempFiles files;
    const PickedFile file = files.write(QStringLiteral("t.md"), "caf\xe9 au lait");
    EXPECT_EQ(_readTextContentInWorker(file.path), QString::fromUtf16(u"café au lait"));
}

TEST(TextContent, ThrowsAReadErrorForAFileThatIsGone)
{
    EXPECT_THROW(_readTextContentInWorker(QStringLiteral("/nonexistent/tevilo/t.txt")), ReadError);
}

} // namespace
