#include "Navigator.h"
#include "workers/WorkerPool.h"
#include "screens/home/HomeScreen.h"
#include "SlowPdf.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

using namespace tevilo;

// Closing the window must end the program cleanly whatever an import is
// doing. The program's end is what is tested, so each case runs this test
// program again in a child process, with only the child case selected; the
// child shows the start screen in a window of its own, starts an import,
// closes the window and returns from the event loop, and the application
// object then goes as it does in the product.

namespace {

const char* const kChildMode = "TEVILO_CLOSE_DURING_IMPORT";
const char* const kChildBook = "TEVILO_CLOSE_DURING_IMPORT_BOOK";

struct ChildEnd {
    bool ended = false;
    int status = -1;
    qint64 elapsedMs = 0;
    QByteArray output;
};

ChildEnd runChild(const QString& mode, const QString& book)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildMode), mode);
    env.insert(QString::fromLatin1(kChildBook), book);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=CloseDuringImportChild.*")});
    QElapsedTimer clock;
    clock.start();
    ChildEnd end;
    end.ended = child.waitForFinished(60000);
    end.elapsedMs = clock.elapsed();
    if (!end.ended) {
        child.kill();
        child.waitForFinished();
    }
    end.status = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    end.output = child.readAll();
    return end;
}

void expectCleanEnd(const ChildEnd& end)
{
    ASSERT_TRUE(end.ended) << end.output.constData();
    EXPECT_EQ(end.status, 0) << end.output.constData();
    for (const char* trouble : {"ASSERT", "AddressSanitizer", "LeakSanitizer", "runtime error", "[  FAILED  ]"})
        EXPECT_FALSE(end.output.contains(trouble)) << trouble << "\n" << end.output.constData();
    EXPECT_TRUE(end.output.contains("[  PASSED  ] 1 test")) << end.output.constData();
}

QString writeBook(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile book(path);
    if (!book.open(QIODevice::WriteOnly) || book.write(bytes) != bytes.size())
        return QString();
    return path;
}

// Whether the PDF reader is mapped into this process: the import's worker
// loads it as the extraction of the first PDF begins.
bool pdfReaderMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libtevilo_pdf");
}

} // namespace

TEST(CloseDuringImport, InThePauseEndsCleanly)
{
    // Closed after the sniffing, in the pause before the extraction.
    QTemporaryDir dir;
    const QString book = writeBook(dir, QStringLiteral("book.txt"), "Call me Ishmael.");
    ASSERT_FALSE(book.isEmpty());
    for (int i = 0; i < 3; ++i)
        expectCleanEnd(runChild(QStringLiteral("pause"), book));
}

TEST(CloseDuringImport, DuringALongExtractionEndsAtOnce)
{
    // The worker, told to stop as the screen goes, ends after the page in
    // hand; the program does not wait out the book.
    // 4,000 pages of some 10 ms each: half a minute of extraction on two
    // free cores.
    QTemporaryDir dir;
    const QString book = writeBook(dir, QStringLiteral("book.pdf"), tevilo::testing::makeSlowPdf(4000, 2000));
    ASSERT_FALSE(book.isEmpty());
    const ChildEnd end = runChild(QStringLiteral("extraction"), book);
    expectCleanEnd(end);
    // The worker is waited for as the window goes: within half a second of
    // the close, and the whole child (its start and sanitizer checks
    // included) far short of the book's extraction.
    const QRegularExpressionMatch closed = QRegularExpression(QStringLiteral("closed-to-end-ms (\\d+)"))
                                               .match(QString::fromUtf8(end.output));
    ASSERT_TRUE(closed.hasMatch()) << end.output.constData();
    EXPECT_LT(closed.captured(1).toLongLong(), 500) << end.output.constData();
    EXPECT_LT(end.elapsedMs, 5000);
}

TEST(CloseDuringImportChild, ClosesTheWindowMidImport)
{
    const QString mode = qEnvironmentVariable(kChildMode);
    if (mode.isEmpty())
        GTEST_SKIP() << "runs only as the child of a CloseDuringImport case";
    const bool inThePause = mode == QLatin1String("pause");

    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->resize(800, 600);
    auto* nav = new Navigator(window);
    nav->resize(window->size());
    // In the pause, a pause that never ends holds the import there.
    auto* home = new HomeScreen(QStringLiteral(":/no/book.txt"), nullptr,
                                inThePause ? std::chrono::milliseconds(std::chrono::hours(1)) : kExtractionPause);
    nav->setRoot(home);
    window->show();
    QApplication::setQuitOnLastWindowClosed(true);
    home->importDroppedFile(qEnvironmentVariable(kChildBook));
    ASSERT_TRUE(home->state().isProcessing());
    if (inThePause) {
        // The sniffing is over once the intake's workers are idle.
        ASSERT_TRUE(QTest::qWaitFor([] { return WorkerPool::instance()->activeThreadCount() == 0; }, 30000));
    } else {
        ASSERT_TRUE(QTest::qWaitFor(pdfReaderMapped, 30000));
    }
    EXPECT_TRUE(home->state().isProcessing());
    QElapsedTimer sinceClose;
    QTimer::singleShot(0, window, [window, &sinceClose] {
        sinceClose.start();
        window->close();
    });
    QApplication::exec();
    // From the close to the event loop's end, which deletes the window and
    // its screens, and so waits for the import's worker.
    std::printf("closed-to-end-ms %lld\n", static_cast<long long>(sinceClose.elapsed()));
    std::fflush(stdout);
}
