#include "ApplicationMain.h"

#include "EngineAppDelegate.h"
#include "HostWindow.h"

#include <QApplication>
#include <QGuiApplication>

namespace tevilo::host {

int applicationMain(int argc, char** argv, const MainInterface& interface)
{
    QApplication::setApplicationName(QStringLiteral("Tevilo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tevilo"));
    // The desktop entry's name, which Wayland compositors take as the app id
    // to find the window's icon and name.
    QApplication::setDesktopFileName(QStringLiteral(TEVILO_APP_ID));
    QApplication app(argc, argv);

    const std::unique_ptr<engine::EngineAppDelegate> delegate = interface.makeDelegate();
    app.setQuitOnLastWindowClosed(delegate->applicationShouldTerminateAfterLastWindowClosed());

    HostWindow* window = interface.makeMainWindow();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->awakeFromNib();
    window->show();
    return app.exec();
}

} // namespace tevilo::host
