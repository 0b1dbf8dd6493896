#include "AppEntry.h"
#include "HomeScreen.h"
#include "Navigator.h"
#include "TeviloApp.h"
#include "Theme.h"
#include "Animations.h"
#include "Engine.h"
#include "FileOpenDialog.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace tevilo;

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
    EXPECT_EQ(registerPlugins(defaultPluginInstalls()), 0);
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
    QApplication::setPalette(light);
    TeviloApp app;
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor::fromRgba(0xFF121212));
    EXPECT_EQ(QApplication::palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(app.windowTitle(), QStringLiteral("Tevilo"));
}

TEST(Theme, EveryTextRoleIsOutfit)
{
    const Theme& t = Theme::instance();
    for (int i = 0; i < textRoleCount; ++i) {
        const TextStyle& s = t.text(TextRole(i));
        EXPECT_EQ(s.family, QStringLiteral("Outfit"));
        EXPECT_EQ(s.font().family().left(6), QStringLiteral("Outfit"));
    }
    EXPECT_EQ(t.text(TextRole::DisplayLarge).size, 57.0);
    EXPECT_EQ(t.colors().primary, 0xFF4DD6C8u);
    EXPECT_EQ(t.colors().surface, 0xFF070A10u);
}

TEST(PluginRegistration, ChannelsDoNotOutliveTheirEngine)
{
    {
        engine::Engine eng(nullptr);
        FileOpenDialog::registerWith();
        EXPECT_TRUE(FileOpenDialog::isRegistered());
    }
    EXPECT_FALSE(FileOpenDialog::isRegistered());
    QObject context;
    QString error;
    bool called = false;
    FileOpenDialog::pickFile({QStringLiteral("txt")}, &context, [&](std::optional<PickedFile> file, QString e) {
        called = true;
        EXPECT_FALSE(file);
        error = e;
    });
    EXPECT_TRUE(called);
    EXPECT_EQ(error, QStringLiteral("The file dialog is not available."));
}
