#include "MainAppWindow.h"

#include "ApplicationDirectoryPlugin.h"
#include "EngineViewController.h"
#include "FileOpenDialogPlugin.h"

namespace tevilo::host {

MainAppWindow::~MainAppWindow() = default;

void MainAppWindow::awakeFromNib()
{
    _controller = std::make_unique<engine::EngineViewController>();
    // The engine's view prefers its own size; the window keeps the frame its
    // interface definition gave it.
    const QRect windowFrame = frame();
    setContentViewController(_controller.get());
    setFrame(windowFrame, true);

    // Native sides in the same order as the app registers its sides.
    FileOpenDialogPlugin::registerWithRegistrar(
        _controller->registrarForPlugin(QString::fromLatin1(FileOpenDialogPlugin::staticMetaObject.className())));
    ApplicationDirectoryPlugin::registerWithRegistrar(
        _controller->registrarForPlugin(QString::fromLatin1(ApplicationDirectoryPlugin::staticMetaObject.className())));

    HostWindow::awakeFromNib();
}

} // namespace tevilo::host
