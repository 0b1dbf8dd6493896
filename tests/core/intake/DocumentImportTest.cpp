#include "DocumentImport.h"
#include "IntakeFixtures.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tevilo;
using tevilo::testing::await;
using tevilo::testing::EpubItem;
using tevilo::testing::makeEpub;
using tevilo::testing::makePdf;
using tevilo::testing::makeZip;
using tevilo::testing::TempFiles;
using tevilo::testing::xhtml;
using Outcome = ImportResult::Outcome;

namespace {

ImportResult import(const PickedFile& file)
{
    return await(importDocument(file, nullptr, std::chrono::milliseconds(0)));
}

TEST(DocumentImport, AdmitsFilesUpToTenMebibytes)
{
    TempFiles files;
    const PickedFile atLimit = files.write(QStringLiteral("big.txt"), QByteArray(kImportSizeLimit, 'a'));
    const ImportResult accepted = import(atLimit);
    EXPECT_EQ(accepted.outcome, Outcome::loaded);
    EXPECT_EQ(accepted.text.size(), kImportSizeLimit);

    // One byte more is refused on its picked size alone: the file is never
    // opened, so a path that does not exist gives no reading error.
    const PickedFile over{QStringLiteral("/nonexistent/big.txt"), QStringLiteral("big.txt"), kImportSizeLimit + 1};
    const ImportResult refused = import(over);
    EXPECT_EQ(refused.outcome, Outcome::refused);
    EXPECT_EQ(refused.notice, QStringLiteral("File too large. Max size is 10 MB."));
}

TEST(DocumentImport, EndsEveryKindOfFileInTextOrANotice)
{
    TempFiles files;
    struct Case {
        const char* label;
        QString name;
        QByteArray bytes;
        Outcome outcome;
        QString textOrNotice;
    } cases[] = {
        {"text", QStringLiteral("a.md"), "# Title\n\nbody", Outcome::loaded, QStringLiteral("# Title\n\nbody")},
        {"empty file", QStringLiteral("a.epub"), "", Outcome::loaded, QString()},
        {"pdf", QStringLiteral("a.pdf"), makePdf({QStringLiteral("Hello PDF")}), Outcome::loaded,
         QStringLiteral("Hello PDF\n\n\f")},
        {"epub", QStringLiteral("a.epub"),
         makeEpub({EpubItem{QStringLiteral("c"), QStringLiteral("c.xhtml"), xhtml(QStringLiteral("<p>Hello EPUB</p>"))}}),
         Outcome::loaded, QStringLiteral("Hello EPUB")},
        {"zip that is no book", QStringLiteral("a.epub"), makeZip({{QStringLiteral("x.txt"), "x"}}), Outcome::loaded,
         QStringLiteral("Error extracting EPUB: the archive holds no META-INF/container.xml, so it is no EPUB book")},
        {"binary", QStringLiteral("a.txt"), QByteArray(100, '\x01'), Outcome::refused,
         QStringLiteral("Unsupported file type. Please use TXT, MD, PDF, or EPUB.")},
    };
    for (const Case& c : cases) {
        const ImportResult result = import(files.write(c.name, c.bytes));
        EXPECT_EQ(result.outcome, c.outcome) << c.label;
        EXPECT_EQ(c.outcome == Outcome::loaded ? result.text : result.notice, c.textOrNotice) << c.label;
    }
}

TEST(DocumentImport, ReportsAFileThatIsGoneBeforeReading)
{
    TempFiles files;
    PickedFile file = files.write(QStringLiteral("gone.txt"), "soon gone");
    QFile::remove(file.path);
    const ImportResult result = import(file);
    EXPECT_EQ(result.outcome, Outcome::failed);
    EXPECT_TRUE(result.notice.startsWith(QStringLiteral("Error reading file: Cannot open ")))
        << result.notice.toStdString();
    EXPECT_TRUE(result.notice.endsWith(QStringLiteral("No such file or directory")));
}

TEST(DocumentImport, DropsTheResultWhenItsScreenIsGone)
{
    TempFiles files;
    const PickedFile file = files.write(QStringLiteral("a.txt"), "text");
    auto screen = std::make_unique<QObject>();
    QFuture<ImportResult> future = importDocument(file, screen.get()); // with the 300 ms pause
    screen.reset();
    QDeadlineTimer deadline(5000);
    while (!future.isFinished() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(future.isCanceled());
}

TEST(DocumentImport, CapsTheTextAndPreviewsItsBeginning)
{
    const auto text = [](qsizetype n) { return QString(n, QLatin1Char('w')); };
    struct Case {
        qsizetype length;
        qsizetype kept;
        bool truncated;
        bool trimmed;
        QString line;
    } cases[] = {
        {0, 0, false, false, QString()},
        {8'000, 8'000, false, false, QString()},
        {8'001, 8'001, true, false, QStringLiteral("\n\n[Preview truncated. Open to read full text.]")},
        {2'000'000, 2'000'000, true, false, QStringLiteral("\n\n[Preview truncated. Open to read full text.]")},
        {2'000'001, 2'000'000, true, true, QStringLiteral("\n\n[Preview truncated and trimmed for stability.]")},
    };
    for (const Case& c : cases) {
        const LoadedContent content = loadImportedText(text(c.length));
        EXPECT_EQ(content.fullText.size(), c.kept) << c.length;
        EXPECT_EQ(content.isPreviewTruncated, c.truncated) << c.length;
        EXPECT_EQ(content.wasTrimmed, c.trimmed) << c.length;
        EXPECT_EQ(content.fieldText, text(std::min<qsizetype>(c.length, 8'000)) + c.line) << c.length;
    }
    EXPECT_EQ(contentTrimmedNotice(), QStringLiteral("File is large. Content was trimmed for stability."));
}

TEST(DocumentImport, NeverCutsACharacterInHalf)
{
    // An emoji whose two halves straddle the cut is left out whole.
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    const LoadedContent preview = loadImportedText(QString(7'999, QLatin1Char('a')) + emoji + QStringLiteral("tail"));
    EXPECT_TRUE(preview.fieldText.startsWith(QString(7'999, QLatin1Char('a')) + QStringLiteral("\n\n[")));
    const LoadedContent capped = loadImportedText(QString(1'999'999, QLatin1Char('a')) + emoji);
    EXPECT_EQ(capped.fullText, QString(1'999'999, QLatin1Char('a')));
    EXPECT_TRUE(capped.wasTrimmed);
}

} // namespace
