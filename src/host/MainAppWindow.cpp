#include "MainAppWindow.h"

#include "Engine.h"
#include "NativePlugins.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>

#include <utility>

namespace tevilo::host {

MainAppWindow::MainAppWindow(QList<QByteArray> arguments, QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Tevilo"));
    setMinimumSize(360, 480);
    QRect frame(0, 0, 1100, 760);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        frame.setSize(frame.size().boundedTo(avail.size()));
        frame.moveCenter(avail.center());
    }
    setGeometry(frame);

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
