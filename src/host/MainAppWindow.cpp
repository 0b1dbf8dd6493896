#include "MainAppWindow.h"

#include "Engine.h"
#include "NativePlugins.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

namespace tevilo::host {

namespace {

// The program's icon in the sizes the desktop asks for; the same pictures are
// installed into the icon theme. They are read as PNG outright: a reader left
// to find the format itself loads every image plug-in there is to ask it
// (three here, with libjpeg: 0.3 MB resident for the life of the program).
QIcon teviloIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QImageReader reader(QStringLiteral(":/icons/tevilo-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage picture = reader.read();
        if (!picture.isNull())
            icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}

} // namespace

MainAppWindow::MainAppWindow(QWidget* parent)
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

    // The engine runs the app once its view is first shown, by which time the
    // native sides below answer on their channels.
    _engine = new engine::Engine(this);
    setCentralWidget(_engine->view());
    // Native sides in the same order as the app installs its sides.
    registerFileOpenDialog(_engine->messenger());
    registerApplicationDirectory(_engine->messenger());
}

void MainAppWindow::setVisible(bool visible)
{
    // The first show builds the app's start screen (the engine runs the app
    // when its view is shown); the window's pixel memory is made ready beside
    // that build, and the thread is done before the window can paint.
    if (!visible || _shown) {
        _pixels.finish();
        QMainWindow::setVisible(visible);
        return;
    }
    _shown = true;
    create();
    // The icon is given once the first frame is out: on X11, giving it
    // decodes every size and sends them to the server, for the program and
    // again for the window, 10 ms ahead of the first frame.
    windowHandle()->installEventFilter(this);
    _pixels.start(this);
    QMainWindow::setVisible(true);
    _pixels.finish();
}

bool MainAppWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        // The expose paints the first frame before it returns; the icon
        // follows it. The filter is needed no more.
        watched->removeEventFilter(this);
        QMetaObject::invokeMethod(
            this, [] { QApplication::setWindowIcon(teviloIcon()); }, Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace tevilo::host
