#include "AppDelegate.h"
#include "EngineViewController.h"
#include "MainAppWindow.h"
#include "MethodChannel.h"
#include "PluginChannels.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tevilo;

TEST(AppDelegate, EndsWithTheLastWindowAndRestoresSecurely)
{
    const host::AppDelegate d;
    EXPECT_TRUE(d.applicationShouldTerminateAfterLastWindowClosed());
    EXPECT_TRUE(d.applicationSupportsSecureRestorableState());
}

TEST(MainAppWindow, KeepsItsFrameAndRegistersThePluginsInOrder)
{
    const QRect frame(40, 30, 1100, 760);
    host::MainAppWindow window(frame);
    window.awakeFromNib();
    ASSERT_NE(window.engineController(), nullptr);
    // the engine's view prefers another size; the window keeps its own
    EXPECT_NE(window.engineController()->preferredViewSize(), frame.size());
    EXPECT_EQ(window.frame().size(), frame.size());
    EXPECT_EQ(window.centralWidget(), window.engineController()->view());
    EXPECT_EQ(window.engineController()->registeredPluginKeys(),
              (QStringList{QStringLiteral("tevilo::host::FileOpenDialogPlugin"),
                           QStringLiteral("tevilo::host::ApplicationDirectoryPlugin")}));
}

TEST(ApplicationDirectoryPlugin, AnswersWithTheSupportFolder)
{
    host::MainAppWindow window(QRect(0, 0, 400, 300));
    window.awakeFromNib();
    const engine::MethodChannel app(window.engineController()->engine()->messenger(), channels::applicationDirectory());
    QString path;
    app.invokeMethod(QStringLiteral("getApplicationSupportDirectory"), {},
                     [&](const engine::MethodResult& r) { path = r.value.toString(); });
    QTRY_VERIFY(!path.isEmpty());
    EXPECT_EQ(path, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

TEST(MainAppWindow, ClosingTheOnlyWindowEndsTheEventLoop)
{
    const host::AppDelegate delegate;
    QApplication::setQuitOnLastWindowClosed(delegate.applicationShouldTerminateAfterLastWindowClosed());
    auto* window = new host::MainAppWindow(QRect(0, 0, 400, 300));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->awakeFromNib();
    window->show();
    QTimer::singleShot(50, window, &QWidget::close);
    QTimer failsafe;
    failsafe.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&failsafe, &QTimer::timeout, [&] { timedOut = true; QCoreApplication::exit(1); });
    failsafe.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(timedOut);
}
