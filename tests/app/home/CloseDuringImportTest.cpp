#include "Navigator.h"
#include "ProgramEnd.h"
#include "screens/home/HomeScreen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtConcurrent>

#include <gtest/gtest.h>

using namespace tevilo;

// Closing the window must end the program cleanly whatever an import is
// doing. The program's end is what is tested, so each case runs this test
// program again in a child process, with only the child case selected; the
// child shows the start screen in a window of its own, starts an import,
// closes the window and returns from the event loop, and the application
// object then goes as it does in the product.

namespace {

const char* const kChildMode = "TEVILO_CLOSE_DURING_IMPORT";

struct ChildEnd {
    bool ended = false;
    int status = -1;
    qint64 elapsedMs = 0;
    QByteArray output;
};

ChildEnd runChild(const QString& mode)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildMode), mode);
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

} // namespace

TEST(CloseDuringImport, InThePauseEndsCleanly)
{
    // Closed after the sniffing, in the pause before the extraction.
    for (int i = 0; i < 3; ++i)
        expectCleanEnd(runChild(QStringLiteral("pause")));
}

TEST(CloseDuringImport, WithAWorkerStillBusyEndsWithinMoments)
{
    // A worker that would hold the program for a minute does not keep the
    // closed program alive.
    const ChildEnd end = runChild(QStringLiteral("busy"));
    expectCleanEnd(end);
    EXPECT_LT(end.elapsedMs, 30000);
}

TEST(CloseDuringImportChild, ClosesTheWindowMidImport)
{
    const QString mode = qEnvironmentVariable(kChildMode);
    if (mode.isEmpty())
        GTEST_SKIP() << "runs only as the child of a CloseDuringImport case";

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.txt"));
    QFile book(path);
    ASSERT_TRUE(book.open(QIODevice::WriteOnly));
    book.write("Call me Ishmael.");
    book.close();

    // As the app's entry does: the program's end waits on no busy worker.
    endWithoutWaitingOnBusyWorkers();
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->resize(800, 600);
    auto* nav = new Navigator(window);
    nav->resize(window->size());
    auto* home = new HomeScreen(QStringLiteral(":/no/book.txt"));
    nav->setRoot(home);
    window->show();
    QApplication::setQuitOnLastWindowClosed(true);

    if (mode == QLatin1String("busy"))
        (void)QtConcurrent::run([] { QThread::sleep(60); });
    home->importDroppedFile(path);
    ASSERT_TRUE(home->state().isProcessing());
    // The sniffing of so small a file is over long before this; the pause
    // runs for 300 ms after it.
    QTimer::singleShot(150, window, [window, home] {
        EXPECT_TRUE(home->state().isProcessing());
        window->close();
    });
    QApplication::exec();
}
