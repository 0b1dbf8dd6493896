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
    QApplication::setDesktopFileName(QStringLiteral("tevilo"));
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
