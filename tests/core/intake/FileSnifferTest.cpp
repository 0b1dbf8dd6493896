/*
 * Checks how a file's kind is told from its first bytes, with the name deciding only for some of
 * them. The table at the centre pairs a sample and a name with the expected kind; each row is
 * written to a temporary file, sniffed through a future and compared. Two further tests stand
 * apart from the table: one calls the text test directly on bytes in memory, the other sniffs a
 * path that does not exist and expects the future to carry the reading error.
 */
#include "intake/FileSniffer.h"
#include "intake/IntakeError.h"
#include "IntakeFixtures.h"

#include <gtest/gtest.h>

using namespace tevilo;
using tevilo::testing::await;
using tevilo::testing::TempFiles;

namespace {

QByteArray repeat(char c, qsizetype n)
{
    return QByteArray(n, c);
}

struct SniffCase {
    const char* label;
    QByteArray sample;
    QString name;
    SniffedFileType expected;
};

class Sniffing : public ::testing::TestWithParam<SniffCase> {};

TEST_P(Sniffing, ReadsTheKindFromTheFirstBytes)
{
    const SniffCase& c = GetParam();
    // Must outlive the await below: the temporary folder goes away with this object, and the file
    // in it too.
    TempFiles files;
    const PickedFile file = files.write(c.name, c.sample);
    EXPECT_EQ(await(_sniffFileType(file)), c.expected) << c.label;
}

// The length is given because the header holds zero bytes, at which a plain literal would end. The
// 200 bytes after it are outside ASCII, so the sample has a body that is not plain text.
const QByteArray kZip = QByteArray("PK\x03\x04\x14\x00\x00\x00\x08\x00", 10) + QByteArray(200, '\x9c');
const QByteArray kUtf16 = QByteArray("\xff\xfeH\0e\0l\0l\0o\0", 12);

// The last two rows fix the sample at 4096 bytes: a zero as byte 4096 (4095 + 1) makes the file
// unknown, while zeros from byte 4097 on go unseen. A zip signature counts only together with the
// .epub name, in either case, but a PDF signature wins over the name. Tests are named by index,
// since the labels hold spaces and punctuation that gtest does not allow in names.
INSTANTIATE_TEST_SUITE_P(
    Table, Sniffing,
    ::testing::Values(
        SniffCase{"empty file", "", QStringLiteral("a.pdf"), SniffedFileType::text},
        SniffCase{"pdf signature", "%PDF-1.7\n\x01\x02\x03\x04", QStringLiteral("a.pdf"), SniffedFileType::pdf},
        SniffCase{"pdf signature, any name", "%PDF-1.4 \x01\x01\x01\x01", QStringLiteral("a.txt"),
                  SniffedFileType::pdf},
        SniffCase{"pdf header not at offset 0", QByteArray("\x01\x02\x03\x04\x05\x06%PDF-1.4", 14),
                  QStringLiteral("a.pdf"), SniffedFileType::unknown},
        SniffCase{"four bytes of a pdf signature are text", "%PDF", QStringLiteral("a.pdf"), SniffedFileType::text},
        SniffCase{"zip named .epub", kZip, QStringLiteral("a.epub"), SniffedFileType::epub},
        SniffCase{"zip named .EPUB", kZip, QStringLiteral("Novel.EPUB"), SniffedFileType::epub},
        SniffCase{"zip named .txt", kZip, QStringLiteral("novel.txt"), SniffedFileType::unknown},
        SniffCase{"empty zip (end record) named .epub", QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'),
                  QStringLiteral("a.epub"), SniffedFileType::epub},
        SniffCase{"spanned zip named .epub", QByteArray("PK\x07\x08", 4), QStringLiteral("a.epub"),
                  SniffedFileType::epub},
        SniffCase{"PK with another tag", QByteArray("PK\x01\x02", 4), QStringLiteral("a.epub"), SniffedFileType::unknown},
        SniffCase{"text named .epub", "Call me Ishmael.", QStringLiteral("a.epub"), SniffedFileType::text},
        SniffCase{"text named .pdf", "Call me Ishmael.", QStringLiteral("a.pdf"), SniffedFileType::text},
        SniffCase{"utf-8 text", "Ça va? Привет, 世界", QStringLiteral("a.md"), SniffedFileType::text},
        SniffCase{"latin-1 text", "caf\xe9 cr\xe8me br\xfbl\xe9\x65", QStringLiteral("a.txt"), SniffedFileType::text},
        SniffCase{"utf-16 text", kUtf16, QStringLiteral("a.txt"), SniffedFileType::unknown},
        SniffCase{"one zero byte at the end of the sample", repeat('a', 4095) + QByteArray(1, '\0'),
                  QStringLiteral("a.txt"), SniffedFileType::unknown},
        SniffCase{"binary after 4096 text bytes", repeat('a', 4096) + QByteArray(4096, '\0'),
                  QStringLiteral("a.txt"), SniffedFileType::text}),
    [](const ::testing::TestParamInfo<SniffCase>& info) { return std::to_string(info.index); });

// The share of text bytes must be at least 0.85: 85 of 100 passes, 84 of 100 fails, and 17 of 20
// sits right on the bound. Form feed and DEL count against it, tab and line breaks do not, and an
// empty sample is text.
TEST(TextTest, CountsControlBytesAgainstTheEightyFivePercent)
{
    struct Case {
        QByteArray sample;
        bool text;
    } cases[] = {
        {repeat('\x0c', 15) + repeat('a', 85), true},
        {repeat('\x0c', 16) + repeat('a', 84), false},
        {repeat('\x01', 3) + repeat('a', 17), true}, // exactly 0.85
        {repeat('\x7f', 4) + repeat('a', 16), false},
        {QByteArray("\t\r\n ~"), true},
        {QByteArray(), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(_looksLikeText(c.sample), c.text) << c.sample.toHex().constData();
}

TEST(SniffingAMissingFile, PassesOnTheReadingError)
{
    PickedFile gone{QStringLiteral("/nonexistent/tevilo/book.txt"), QStringLiteral("book.txt"), 10};
    try {
        // The future's exception is rethrown here, on the test's own thread, so an ordinary catch
        // can examine it.
        await(_sniffFileType(gone));
        FAIL() << "a missing file sniffed";
    } catch (const ReadError& e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("No such file"))) << e.description().toStdString();
    }
}

} // namespace
