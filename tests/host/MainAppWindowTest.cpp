#include "Engine.h"
#include "MainAppWindow.h"
#include "MethodChannel.h"
#include "PluginChannels.h"
#include "StartUp.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>

using namespace tevilo;

TEST(MainAppWindow, FitsTheWorkAreaWithItsFrame)
{
    // The inside's size on work areas of every size: the frame's allowance
    // around it always fits, down to the smallest size the window takes.
    const struct {
        QSize available;
        bool panelsUnknown;
        QSize inside;
    } cases[] = {
        {{1920, 1050}, false, {1100, 760}},
        // 1920x1080 at 150 %, less a panel
        {{1280, 690}, false, {1100, 634}},
        {{1000, 600}, false, {984, 544}},
        {{300, 400}, false, {360, 480}},
        // Wayland, where the whole output is given: room for a panel too
        {{1280, 800}, true, {1100, 696}},
        {{1366, 768}, true, {1100, 664}},
        {{1920, 1080}, true, {1100, 760}},
    };
    for (const auto& c : cases) {
        const QSize inside = host::MainAppWindow::firstSize(c.available, c.panelsUnknown);
        EXPECT_EQ(inside, c.inside) << c.available.width() << "x" << c.available.height();
        if (c.inside != host::MainAppWindow::smallestSize) {
            QSize framed = inside.grownBy(host::MainAppWindow::frameAllowance);
            if (c.panelsUnknown)
                framed.rheight() += host::MainAppWindow::panelAllowance;
            EXPECT_TRUE(framed.width() <= c.available.width() && framed.height() <= c.available.height());
        }
    }
}

TEST(MainAppWindow, OpensWithItsTitleSizeAndMinimumAroundTheEngineView)
{
    const QSize expected = host::MainAppWindow::firstSize(QGuiApplication::primaryScreen()->availableGeometry().size());

    // the command line's words reach the engine as they came
    const QList<QByteArray> arguments{"--", "caf\xe9 notes.md"};
    host::MainAppWindow window(arguments);
    ASSERT_NE(window.engine(), nullptr);
    EXPECT_EQ(window.engine()->arguments(), arguments);
    EXPECT_EQ(window.centralWidget(), window.engine()->view());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tevilo"));
    EXPECT_EQ(window.minimumSize(), QSize(360, 480));
    EXPECT_EQ(window.size(), expected);
    // the window manager places it: it is given no place of its own
    EXPECT_FALSE(window.testAttribute(Qt::WA_Moved));
    // taking in the engine's view does not change the window's size
    window.engine()->view()->resize(300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.size(), expected);
}

TEST(MainAppWindow, AnswersBothPluginChannelsBeforeTheAppRuns)
{
    host::MainAppWindow window;
    EXPECT_FALSE(window.engine()->hasRun());
    namespace dir = channels::applicationDirectory;
    const engine::MethodChannel app(window.engine()->messenger(), dir::name());
    QString path;
    app.invokeMethod(dir::getApplicationSupportDirectory(), {},
                     [&](const engine::MethodResult& r) { path = r.value.toString(); });
    QTRY_VERIFY(!path.isEmpty());
    EXPECT_EQ(path, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

TEST(MainAppWindow, TheDialogAnswersWithThePickedFileOrNothingOnCancel)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("notes.md"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("# seven");
    }
    host::MainAppWindow window;
    namespace dialog = channels::fileOpenDialog;
    const engine::MethodChannel app(window.engine()->messenger(), dialog::name());
    for (const bool pick : {true, false}) {
        SCOPED_TRACE(pick ? "picked" : "cancelled");
        // the user answers the dialog once it is up
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d)
                return;
            answer.stop();
            if (pick) {
                d->setDirectory(dir.path());
                d->selectFile(path);
                QMetaObject::invokeMethod(d, "accept");
            } else {
                d->reject();
            }
        });
        answer.start(20);
        std::optional<engine::MethodResult> reply;
        app.invokeMethod(dialog::pickFile(), QVariant::fromValue(dialog::PickFileRequest{{QStringLiteral("md")}}),
                         [&](const engine::MethodResult& r) { reply = r; });
        QTRY_VERIFY_WITH_TIMEOUT(reply.has_value(), 10000);
        ASSERT_TRUE(reply->ok());
        if (pick) {
            ASSERT_TRUE(reply->value.canConvert<PickedFile>());
            const PickedFile file = reply->value.value<PickedFile>();
            EXPECT_EQ(file.path, path);
            EXPECT_EQ(file.name, QStringLiteral("notes.md"));
            EXPECT_EQ(file.size, 7);
        } else {
            EXPECT_FALSE(reply->value.isValid());
        }
    }
}

namespace {

const char* const kSettingsChild = "TEVILO_DIALOG_SETTINGS_CHILD";

// Opens the real dialog on the window's channel and cancels it once it is up.
void cancelTheDialog(host::MainAppWindow& window)
{
    namespace dialog = channels::fileOpenDialog;
    const engine::MethodChannel app(window.engine()->messenger(), dialog::name());
    QString title;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            answer.stop();
            title = d->windowTitle();
            d->reject();
        }
    });
    answer.start(20);
    std::optional<engine::MethodResult> reply;
    app.invokeMethod(dialog::pickFile(), QVariant::fromValue(dialog::PickFileRequest{{QStringLiteral("txt")}}),
                     [&](const engine::MethodResult& r) { reply = r; });
    QTRY_VERIFY_WITH_TIMEOUT(reply.has_value(), 10000);
    EXPECT_FALSE(reply->value.isValid());
    // titled with the button's words
    EXPECT_EQ(title, QStringLiteral("Import"));
}

} // namespace

// Qt's dialog keeps its history in the user's settings as it goes; Tevilo
// keeps nothing between runs. The dialog runs in a process of its own, whose
// configuration folder is a fresh one (Qt settles that folder once a
// process).
TEST(MainAppWindow, TheDialogLeavesNothingInTheConfigurationFolder)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString config = home.filePath(QStringLiteral("config"));
    ASSERT_TRUE(QDir().mkpath(config));
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kSettingsChild), QStringLiteral("1"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=MainAppWindowChild.*")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    ASSERT_EQ(child.exitStatus(), QProcess::NormalExit) << output.constData();
    ASSERT_EQ(child.exitCode(), 0) << output.constData();
    ASSERT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.constData();
    EXPECT_EQ(QDir(config).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), QStringList())
        << output.constData();
}

TEST(MainAppWindowChild, CancelsTheDialogTwice)
{
    if (!qEnvironmentVariableIsSet(kSettingsChild))
        GTEST_SKIP() << "runs only as the child of TheDialogLeavesNothingInTheConfigurationFolder";
    host::MainAppWindow window;
    window.show();
    // twice: the second dialog reads what the first one would have kept
    cancelTheDialog(window);
    cancelTheDialog(window);
}

TEST(MainAppWindow, ClosingTheOnlyWindowEndsTheEventLoop)
{
    // as the program does: the application's default, and the window shown
    ASSERT_TRUE(QApplication::quitOnLastWindowClosed());
    host::MainAppWindow window;
    window.show();
    QTimer::singleShot(50, &window, &QWidget::close);
    QTimer failsafe;
    failsafe.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&failsafe, &QTimer::timeout, [&] { timedOut = true; QCoreApplication::exit(1); });
    failsafe.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(timedOut);
}

// The program's icon, given before the window is made, in every size the
// desktop may ask for, for the program and its window.
TEST(MainAppWindow, TakesTheProgramsIconInEverySize)
{
    host::prepareForWindow();
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
    host::MainAppWindow window;
    EXPECT_FALSE(window.windowIcon().pixmap(QSize(32, 32)).isNull());
}

namespace {

// A window shown and active, so that its shortcuts take keys.
struct ActiveWindow {
    ActiveWindow()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    host::MainAppWindow window;
};

} // namespace

TEST(MainAppWindow, CtrlQAndCtrlWCloseIt)
{
    for (const Qt::Key key : {Qt::Key_Q, Qt::Key_W}) {
        ActiveWindow w;
        QTest::keyClick(&w.window, key, Qt::ControlModifier);
        QTRY_VERIFY(!w.window.isVisible());
    }
}

TEST(MainAppWindow, F11EntersAndLeavesFullScreen)
{
    ActiveWindow w;
    QTest::keyClick(&w.window, Qt::Key_F11);
    QTRY_VERIFY(w.window.isFullScreen());
    QTest::keyClick(&w.window, Qt::Key_F11);
    QTRY_VERIFY(!w.window.isFullScreen());
    EXPECT_TRUE(w.window.isVisible());
}
