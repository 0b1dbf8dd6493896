#include "MainAppWindow.h"

#include "Engine.h"
#include "NativePlugins.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>

#include <utility>

namespace tevilo::host {

QSize MainAppWindow::firstSize(QSize available, bool panelsUnknown)
{
    if (panelsUnknown)
        available.rheight() -= panelAllowance;
    const QSize room = available.shrunkBy(frameAllowance);
    return readingSize.boundedTo(room).expandedTo(smallestSize);
}

MainAppWindow::MainAppWindow(QList<QByteArray> arguments, QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Tevilo"));
    setMinimumSize(smallestSize);
    // A size alone: a window given a place keeps it (X11 window managers
    // take it as the user's wish), so every Tevilo would open on the same
    // spot, and the frame's title bar could land above the screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const bool panelsUnknown = screen && QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
        && screen->availableGeometry() == screen->geometry();
    resize(screen ? firstSize(screen->availableGeometry().size(), panelsUnknown) : readingSize);

    auto* close = new QAction(QStringLiteral("Quit"), this);
    close->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::CTRL | Qt::Key_W)});
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
    auto* fullScreen = new QAction(QStringLiteral("Full Screen"), this);
    fullScreen->setShortcut(QKeySequence(Qt::Key_F11));
    connect(fullScreen, &QAction::triggered, this, [this] { setWindowState(windowState() ^ Qt::WindowFullScreen); });
    addAction(fullScreen);

    // The engine runs the app once its view is first shown, by which time the
    // native sides below answer on their channels.
    _engine = new engine::Engine(this, {}, std::move(arguments));
    setCentralWidget(_engine->view());
    // Native sides in the same order as the app installs its sides.
    registerFileOpenDialog(_engine->messenger());
    registerApplicationDirectory(_engine->messenger());
}

} // namespace tevilo::host
