// The program entry: the argument count and vector go to the application
// framework unchanged, and its status is the process's.
#include "AppDelegate.h"
#include "ApplicationMain.h"
#include "EngineViewController.h"
#include "MainAppWindow.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// The main interface: the delegate, and a window of a comfortable reading
// size centred on the primary screen.
tevilo::host::MainInterface mainInterface()
{
    return {
        [] { return std::make_unique<tevilo::host::AppDelegate>(); },
        [] {
            QRect frame(0, 0, 1100, 760);
            if (const QScreen* screen = QGuiApplication::primaryScreen()) {
                const QRect avail = screen->availableGeometry();
                frame.setSize(frame.size().boundedTo(avail.size()));
                frame.moveCenter(avail.center());
            }
            auto* window = new tevilo::host::MainAppWindow(frame);
            window->setWindowTitle(QStringLiteral("Tevilo"));
            window->setMinimumSize(360, 480);
            return static_cast<tevilo::host::HostWindow*>(window);
        },
    };
}

} // namespace

int main(int argc, char** argv)
{
    return tevilo::host::applicationMain(argc, argv, mainInterface());
}
