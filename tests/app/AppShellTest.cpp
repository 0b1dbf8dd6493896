/*
 * Checks the application shell from the outside: plug-in registration, the theme's hold over
 * system settings, and the import of a file or of standard input named on the command line. The
 * command-line tests start the app through runWithArguments(), which uses the real entry points
 * and a real engine, then wait for the home screen's importFinished signal before they look at the
 * text or the notice. Several tests change process-wide state, such as the application's palette
 * or font and the animation switch, so a new test should set what it relies on. The tests make
 * widgets without creating a QApplication; one must exist before they run.
 */
#include "AppEntry.h"
#include "components/Animations.h"
#include "components/MultiLineField.h"
#include "components/NoticeHost.h"
#include "Engine.h"
#include "MethodChannel.h"
#include "Navigator.h"
#include "PluginChannels.h"
#include "PipedStandardInput.h"
#include "plugins/FileOpenDialog.h"
#include "screens/home/HomeScreen.h"
#include "TeviloApp.h"
#include "theme/Theme.h"

#include <QApplication>
#include <QFile>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

using namespace tevilo;

// The failing plug-in stands first on purpose: if its exception ended the loop, the second would
// never add "dir". The returned number counts only the plug-ins that were installed.
TEST(PluginRegistration, AFailingPluginIsReportedAndTheNextStillInstalls)
{
    QStringList installed;
    const std::vector<PluginInstall> plugins = {
        {QStringLiteral("file_open_dialog"), [] { throw std::runtime_error("boom"); }},
        {QStringLiteral("application_directory"), [&] { installed << QStringLiteral("dir"); }},
    };
    ::testing::internal::CaptureStderr();
    const int n = registerPlugins(plugins);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(n, 1);
    EXPECT_EQ(installed, QStringList{QStringLiteral("dir")});
    // one console line naming the plug-in and the error
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    EXPECT_NE(err.find("file_open_dialog"), std::string::npos);
    EXPECT_NE(err.find("boom"), std::string::npos);
}

TEST(PluginRegistration, WithoutAnEngineBothPluginsFailButTheAppStillStarts)
{
    ::testing::internal::CaptureStderr();
    // A null engine leaves the plug-ins nothing to register on. The capture around the call keeps
    // their error lines out of the test's output; the text itself is not checked here.
    EXPECT_EQ(registerPlugins(defaultPluginInstalls(nullptr)), 0);
    ::testing::internal::GetCapturedStderr();
    Animations::setEnabled(false);
    TeviloApp app;
    app.resize(900, 700);
    app.show();
    ASSERT_EQ(app.navigator()->depth(), 1);
    EXPECT_NE(qobject_cast<HomeScreen*>(app.navigator()->top()), nullptr);
}

TEST(Theme, StaysDarkUnderALightSystemAppearance)
{
    QPalette light;
    light.setColor(QPalette::Window, Qt::white);
    light.setColor(QPalette::WindowText, Qt::black);
    // Set before the app is made, since building TeviloApp is what must replace the light palette.
    // The expected window colour is opaque with 18 (0x12) in each channel.
    QApplication::setPalette(light);
    TeviloApp app;
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor::fromRgba(0xFF121212));
    EXPECT_EQ(QApplication::palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(app.windowTitle(), QStringLiteral("Tevilo"));
}

TEST(Theme, TheStartScreenIsInTheThemesFontInAViewMadeBeforeIt)
{
    // The program's window and view are made before the app code applies
    // its theme, in the system's font; the start screen put into the view
    // must still be laid out in the theme's.
    const QFont before = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    QWidget view;
    auto* layout = new QVBoxLayout(&view);
    auto* app = new TeviloApp;
    // The layout gives the app to the view as its child, so the view on the stack deletes it.
    layout->addWidget(app);
    const QFont body = Theme::instance().text(TextRole::BodyMedium).font();
    // Compares the font at three depths, the app, its start screen and the scroll area inside,
    // because a widget in between that kept the older font would pass it on to its children.
    for (const QWidget* w : {static_cast<const QWidget*>(app), static_cast<const QWidget*>(app->homeScreen()),
                             static_cast<const QWidget*>(app->homeScreen()->findChild<QScrollArea*>())}) {
        SCOPED_TRACE(w->metaObject()->className());
        EXPECT_EQ(w->font().family().toStdString(), body.family().toStdString());
        // pixelSize() is -1 for a font sized in points, like the 9-point one set above.
        EXPECT_EQ(w->font().pixelSize(), body.pixelSize());
    }
    QApplication::setFont(before);
}

TEST(Theme, EveryTextRoleIsOutfit)
{
    const Theme& t = Theme::instance();
    // Going through the numbers instead of naming roles also covers roles added later, as long as
    // the enumerators run from 0 without gaps.
    for (int i = 0; i < textRoleCount; ++i) {
        const TextStyle& s = t.text(TextRole(i));
        EXPECT_EQ(s.family, QStringLiteral("Outfit"));
        // Only the first six letters are compared, so a family name with a suffix after "Outfit"
        // passes too.
        EXPECT_EQ(s.font().family().left(6), QStringLiteral("Outfit"));
    }
    EXPECT_EQ(t.text(TextRole::DisplayLarge).size, 57.0);
    EXPECT_EQ(t.colors().primary, 0xFF4DD6C8u);
    EXPECT_EQ(t.colors().surface, 0xFF070A10u);
}

TEST(PluginRegistration, ChannelsDoNotOutliveTheirEngine)
{
    // The context and the error are declared outside the engine's block because the second pick,
    // made after the engine is gone, still uses both.
    QObject context;
    std::optional<QString> error;
    const auto pick = [&] {
        // Clears the first pick's answer, so that it cannot be taken for the second's.
        error.reset();
        FileOpenDialog::pickFile({QStringLiteral("txt")}, &context, [&](std::optional<PickedFile> file, QString e) {
            EXPECT_FALSE(file);
            error = e;
        });
    };
    {
        // The block ends the engine's life at its closing brace, before the second pick. The
        // channel and the plug-in list were made after the engine and so are destroyed before it.
        engine::Engine eng;
        const std::vector<PluginInstall> plugins = defaultPluginInstalls(&eng);
        EXPECT_EQ(registerPlugins(plugins), 2);
        // a native side that refuses with its own words
        const engine::MethodChannel native(eng.messenger(), channels::fileOpenDialog::name());
        native.setMethodCallHandler([](const QString&, const QVariant&, engine::MethodChannel::ResultCallback result) {
            result(engine::MethodResult::error(QStringLiteral("busy"), QStringLiteral("Another dialog is open.")));
        });
        pick();
        // The answer may arrive through the event loop, so this check keeps it running for a
        // while. The second pick below is checked without such a wait.
        QTRY_VERIFY(error.has_value());
        EXPECT_EQ(*error, QStringLiteral("Another dialog is open."));
    }
    pick();
    ASSERT_TRUE(error.has_value()); // at once: the engine is gone
    EXPECT_EQ(*error, QStringLiteral("The file dialog is not available."));
}

namespace {

// The program's start as the host makes it: an engine given the command
// line's words (as the system's bytes) runs the app's own entry points when
// its view is first shown. The engine owns the view, and the view the app.
struct RunningApp {
    // Keep the whole struct for as long as the app is used: when the engine goes, the view and the
    // app go with it, and the pointer below dangles.
    std::unique_ptr<engine::Engine> engine;
    TeviloApp* app = nullptr;
};

RunningApp runWithArguments(QList<QByteArray> arguments)
{
    RunningApp run;
    run.engine = std::make_unique<engine::Engine>(
        nullptr, engine::AppEntryPoints{&tevilo_app_register_plugins, &tevilo_app_main}, std::move(arguments));
    run.engine->view()->resize(1100, 760);
    run.engine->view()->show();
    // Read only after show(), which is what makes the engine run the entry points. The result is
    // null if the root widget is no TeviloApp, so callers assert it first.
    run.app = qobject_cast<TeviloApp*>(run.engine->rootWidget());
    return run;
}

} // namespace

TEST(CommandLineFile, IsImportedLikeADroppedFileAndAMissingOneGivesTheReadingNotice)
{
    Animations::setEnabled(false);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString text = QStringLiteral("Call me Ishmael. Some years ago, never mind how long.");
    const QByteArray folder = QFile::encodeName(dir.path()) + '/';
    // a name that is not valid UTF-8 reaches the file byte for byte
    const QByteArray plain = folder + "chapter one.txt", odd = folder + "caf\xe9-\xff.txt";
    const QByteArray bytes = text.toUtf8();
    for (const QByteArray& name : {plain, odd}) {
        // Opened with the system call so that the bytes 0xE9 and 0xFF reach the file system
        // without passing through a QString.
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
        ::close(fd);
    }

    struct Case {
        QList<QByteArray> arguments;
        // True if the file's text should arrive, false if the reading notice should appear
        // instead.
        bool imported;
    };
    // The first case must skip "--unknown" and take the file after it. In the last, "--" ends the
    // options and gone.pdf was never created, so the import has to fail.
    const Case cases[] = {
        // an option is not the file (the host refuses unknown ones first)
        {{"--unknown", plain}, true},
        {{odd}, true},
        {{"--", folder + "gone.pdf"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // Each case gets an engine of its own, destroyed at the end of the round, so no text or
        // notice carries over to the next.
        const RunningApp run = runWithArguments(c.arguments);
        ASSERT_NE(run.app, nullptr);
        HomeScreen* home = run.app->homeScreen();
        ASSERT_EQ(run.app->navigator()->top(), home);
        // the import runs as a drop's does: the overlay is up at once
        EXPECT_TRUE(home->state().isProcessing());
        // The spy has to be connected before the event loop runs again; wait() only succeeds for a
        // signal sent while it is waiting.
        QSignalSpy finished(home, &HomeScreen::importFinished);
        ASSERT_TRUE(finished.wait(10000));
        EXPECT_FALSE(home->state().isProcessing());
        if (c.imported) {
            EXPECT_EQ(home->textField()->text(), text);
            EXPECT_EQ(home->currentText(), text);
            EXPECT_TRUE(run.app->notices()->currentMessage().isEmpty());
        } else {
            EXPECT_TRUE(home->textField()->text().isEmpty());
            // Only the fixed start of the notice is compared, since the rest depends on the reason
            // for the failure.
            EXPECT_TRUE(run.app->notices()->currentMessage().startsWith(QStringLiteral("Error reading file: ")))
                << run.app->notices()->currentMessage().toStdString();
        }
    }
}

TEST(CommandLineFile, WithoutAFileTheStartScreenStaysEmpty)
{
    const RunningApp run = runWithArguments({});
    ASSERT_NE(run.app, nullptr);
    // No wait is needed: with a file given, the processing state is already set at this point, as
    // the test above checks.
    EXPECT_FALSE(run.app->homeScreen()->state().isProcessing());
    EXPECT_TRUE(run.app->homeScreen()->textField()->text().isEmpty());
}

TEST(CommandLineFile, ADashImportsStandardInput)
{
    Animations::setEnabled(false);
    // Made before the running app and so destroyed after it, which keeps the input in place while
    // the app exists.
    tevilo::testing::PipedStandardInput in;
    ASSERT_TRUE(in.isValid());
    const QString text = QStringLiteral("Call me Ishmael. Some years ago, never mind how long.");
    ASSERT_TRUE(in.write(text.toUtf8()));
    // An import of standard input reads to its end, and that end comes only once the writing side
    // is closed.
    in.closeWriter();
    const RunningApp run = runWithArguments({"-"});
    ASSERT_NE(run.app, nullptr);
    HomeScreen* home = run.app->homeScreen();
    EXPECT_TRUE(home->state().isProcessing());
    QSignalSpy finished(home, &HomeScreen::importFinished);
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(home->textField()->text(), text);
    EXPECT_EQ(home->currentText(), text);
    EXPECT_TRUE(run.app->notices()->currentMessage().isEmpty());
}
