#include "intake/DocumentImport.h"
#include "intake/EpubText.h"
#include "intake/FileReading.h"
#include "intake/PdfText.h"
#include "intake/TextContent.h"
#include "intake/Utf8Decoder.h"
#include "workers/WorkerPool.h"
#include "IntakeFixtures.h"
#include "PipedStandardInput.h"
#include "SlowPdf.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tevilo;
using tevilo::testing::await;
using tevilo::testing::EpubItem;
using tevilo::testing::makeEpub;
using tevilo::testing::makePdf;
using tevilo::testing::makeLongEpub;
using tevilo::testing::makeSlowPdf;
using tevilo::testing::makeZip;
using tevilo::testing::PipedStandardInput;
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
    EXPECT_EQ(accepted.content.fullText.size(), kImportedTextCap); // read whole, then capped
    EXPECT_TRUE(accepted.content.wasTrimmed);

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
        EXPECT_EQ(c.outcome == Outcome::loaded ? result.content.fullText : result.notice, c.textOrNotice) << c.label;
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

TEST(DocumentImport, RefusesPipesAndDevicesWithoutWaitingOnThem)
{
    // A pipe with no writer would hold a plain open() forever.
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString notRegular = QStringLiteral(", which is not a regular file");
    for (const QString& path : {fifo, QStringLiteral("/dev/zero")}) {
        const ImportResult result = import(PickedFile::at(path));
        EXPECT_EQ(result.outcome, Outcome::failed) << path.toStdString();
        EXPECT_EQ(result.notice, QStringLiteral("Error reading file: ") + path + notRegular);
    }
    // The extraction reads the file again, whatever its kind: a pipe swapped
    // in after the sniffing is refused there too.
    for (const SniffedFileType kind : {SniffedFileType::text, SniffedFileType::pdf, SniffedFileType::epub}) {
        const std::optional<ImportResult> result = _importInWorker(PickedFile::at(fifo), kind);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->outcome, Outcome::failed) << int(kind);
        EXPECT_EQ(result->notice, QStringLiteral("Error reading file: ") + fifo + notRegular) << int(kind);
    }
}

TEST(DocumentImport, ImportsAFileWhoseNameIsNotUtf8)
{
    QTemporaryDir dir;
    const QByteArray name("caf\xe9-\xff.txt");
    const QByteArray bytes = QFile::encodeName(dir.path()) + '/' + name;
    const int fd = ::open(bytes.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "odd name, plain text", 20), 20);
    ::close(fd);

    const QString path = pathFromSystem(bytes);
    EXPECT_EQ(systemPath(path), bytes); // the path keeps every byte
    const PickedFile file = PickedFile::at(path);
    EXPECT_EQ(file.size, 20);
    EXPECT_EQ(file.extension(), QStringLiteral("txt"));
    const ImportResult result = import(file);
    EXPECT_EQ(result.outcome, Outcome::loaded);
    EXPECT_EQ(result.content.fullText, QStringLiteral("odd name, plain text"));

    // Valid names, also beyond the BMP, convert as the system does.
    for (const QString& valid : {QStringLiteral("/tmp/plain.txt"), QString::fromUtf8("/tmp/caf\xc3\xa9 \xf0\x9f\x98\x80.md")}) {
        EXPECT_EQ(systemPath(valid), QFile::encodeName(valid));
        EXPECT_EQ(pathFromSystem(QFile::encodeName(valid)), valid);
    }
    // Every kind of ill-formed sequence keeps its bytes.
    const QByteArray odd("\xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80 \xe2\x82 \x80 end\xf0");
    EXPECT_EQ(systemPath(pathFromSystem(odd)), odd);
}

TEST(DocumentImport, DropsTheResultWhenItsScreenIsGone)
{
    // The screen goes while the file is sniffed, or in the pause after it
    // (held there by a pause that never ends).
    TempFiles files;
    const PickedFile file = files.write(QStringLiteral("a.txt"), "text");
    for (const bool inThePause : {false, true}) {
        auto screen = std::make_unique<QObject>();
        QFuture<ImportResult> future = importDocument(file, screen.get(), std::chrono::hours(1));
        if (inThePause) {
            ASSERT_TRUE(QTest::qWaitFor([] { return WorkerPool::instance()->activeThreadCount() == 0; }));
            QCoreApplication::processEvents(); // the sniffed kind, handed over
        }
        screen.reset();
        EXPECT_TRUE(future.isCanceled()) << inThePause;
        EXPECT_FALSE(future.isStarted()) << inThePause; // no extraction began
    }
}

// The processor time the whole program has taken so far: a count of the
// work done, which a busy machine does not stretch as it does the clock.
double processorMs()
{
    return 1000.0 * double(std::clock()) / double(CLOCKS_PER_SEC);
}

TEST(DocumentImport, StopsALongExtractionWhenItsScreenGoes)
{
    // Stopped well into a long document as its screen goes, the worker ends
    // at its next page or chapter, and the screen's destruction waits for
    // it: the stop costs less work than a quarter of the document.
    TempFiles files;
    struct Case {
        const char* label;
        SniffedFileType kind;
        PickedFile whole;
        PickedFile quarter;
    } cases[] = {
        {"pdf", SniffedFileType::pdf, files.write(QStringLiteral("long.pdf"), makeSlowPdf(400, 2000)),
         files.write(QStringLiteral("quarter.pdf"), makeSlowPdf(100, 2000))},
        {"epub", SniffedFileType::epub, files.write(QStringLiteral("long.epub"), makeLongEpub(800)),
         files.write(QStringLiteral("quarter.epub"), makeLongEpub(200))},
    };
    for (const Case& c : cases) {
        auto screen = std::make_unique<QObject>();
        QFuture<ImportResult> future = importDocument(c.whole, screen.get(), std::chrono::milliseconds(0));
        ASSERT_TRUE(QTest::qWaitFor([&future] { return future.isStarted(); }, 60000)) << c.label;
        const double begun = processorMs();
        ASSERT_TRUE(QTest::qWaitFor([&] { return processorMs() - begun > 200 || future.isFinished(); }, 60000));
        ASSERT_FALSE(future.isFinished()) << c.label;

        const double stopping = processorMs();
        screen.reset();
        const double stopCost = processorMs() - stopping;
        EXPECT_TRUE(future.isCanceled()) << c.label;

        const double reading = processorMs();
        const std::optional<ImportResult> quarter = _importInWorker(c.quarter, c.kind);
        const double quarterCost = processorMs() - reading;
        ASSERT_TRUE(quarter.has_value() && quarter->outcome == Outcome::loaded) << c.label;
        EXPECT_LT(stopCost, quarterCost) << c.label;
    }
}

TEST(DocumentImport, EveryWorkerStepGivesNothingOnceStopped)
{
    // Each step looks at the flag before its first page, chapter or stretch.
    TempFiles files;
    const StopFlag stopped{true};
    const QString book = QStringLiteral("Call me Ishmael. ").repeated(10'000);
    const PickedFile text = files.write(QStringLiteral("a.txt"), book.toUtf8());
    EXPECT_EQ(_readTextContentInWorker(text.path, &stopped), QString());
    EXPECT_EQ(decodeUtf8(book.toUtf8(), &stopped), QString());
    EXPECT_EQ(collapseSeparators(book, &stopped), QString());
    EXPECT_EQ(_extractEpubTextInWorker(makeLongEpub(2), &stopped), QString());
    const QString pdfText = _extractPdfTextInWorker(makeSlowPdf(20, 10), -1, &stopped);
    EXPECT_FALSE(pdfText.contains(QStringLiteral("A slow page"))) << pdfText.toStdString();
    EXPECT_FALSE(_importInWorker(text, SniffedFileType::text, &stopped).has_value());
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

TEST(StandardInputImport, ImportsWhatIsPipedInAsATextFile)
{
    const QByteArray atLimit(kImportSizeLimit, 'a');
    const QByteArray pastLimit(kImportSizeLimit + (1 << 20), 'a');
    const struct {
        const char* label;
        QByteArray bytes;
        Outcome outcome;
        QString notice;
    } cases[] = {
        {"text", QByteArrayLiteral("Call me Ishmael, caf\xc3\xa9."), Outcome::loaded, {}},
        {"at the limit", atLimit, Outcome::loaded, {}},
        // a megabyte past it: the reader stops one byte past the limit and
        // lets go, so the writer is told no one reads rather than waiting
        {"past the limit", pastLimit, Outcome::refused, QStringLiteral("File too large. Max size is 10 MB.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        PipedStandardInput in;
        ASSERT_TRUE(in.isValid());
        bool writtenWhole = false;
        std::thread writer([&] {
            writtenWhole = in.write(c.bytes);
            in.closeWriter();
        });
        const ImportResult result = await(importStandardInput(nullptr, std::chrono::milliseconds(0)));
        writer.join();
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.notice, c.notice);
        if (c.outcome == Outcome::loaded) {
            EXPECT_TRUE(writtenWhole);
            EXPECT_TRUE(result.content.fullText == QString::fromUtf8(c.bytes).left(kImportedTextCap))
                << result.content.fullText.size();
        } else {
            EXPECT_FALSE(writtenWhole);
        }
    }

    // One that cannot be read (a folder): the reading notice.
    const int saved = ::dup(STDIN_FILENO);
    const int folder = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    ::dup2(folder, STDIN_FILENO);
    ::close(folder);
    const ImportResult unreadable = await(importStandardInput(nullptr, std::chrono::milliseconds(0)));
    ::dup2(saved, STDIN_FILENO);
    ::close(saved);
    EXPECT_EQ(unreadable.outcome, Outcome::failed);
    EXPECT_TRUE(unreadable.notice.startsWith(QStringLiteral("Error reading file: Cannot read standard input: ")))
        << unreadable.notice.toStdString();
}

TEST(StandardInputImport, AWriterThatNeitherWritesNorEndsHoldsNothingOnceTheScreenGoes)
{
    PipedStandardInput in;
    ASSERT_TRUE(in.isValid());
    auto screen = std::make_unique<QObject>();
    QFuture<ImportResult> future = importStandardInput(screen.get(), std::chrono::milliseconds(0));
    // The worker waits for bytes: it has made standard input non-blocking.
    ASSERT_TRUE(QTest::qWaitFor([] { return ::fcntl(STDIN_FILENO, F_GETFL) & O_NONBLOCK; }));
    // The screen's destruction stops it and waits for it: if the worker
    // waited for bytes and not for the flag, this would never return.
    screen.reset();
    EXPECT_TRUE(future.isCanceled());
    // And standard input was let go of.
    EXPECT_FALSE(in.write("more"));
}

} // namespace
