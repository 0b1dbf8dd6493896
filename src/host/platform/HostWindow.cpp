/*
 * Fits a Qt main window to a given geometry or to a view controller's preferred size.
 */
#include "HostWindow.h"

#include "EngineViewController.h"

namespace tevilo::host {

HostWindow::HostWindow(const QRect& contentRect)
{
    setGeometry(contentRect);
}

void HostWindow::setFrame(const QRect& frame, bool display)
{
    setGeometry(frame);
    if (display)
        update();
}

void HostWindow::setContentViewController(engine::EngineViewController* controller)
{
    _controller = controller;
    // Passes ownership of the view to the window; another view set before is deleted later.
    setCentralWidget(controller->view());
    resize(controller->preferredViewSize());
}

} // namespace tevilo::host
