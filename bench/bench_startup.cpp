// Start-up: the host's own start-up path (application, main window, engine,
// App) up to the first painted frame of the start screen, and the resident
// memory once the default text has loaded. With --bare it measures a bare Qt
// Widgets window instead, as the reference. Prints the wall-clock time of the
// first frame so that the caller can subtract the moment it started us.
#include "AppDelegate.h"
#include "EngineViewController.h"
#include "HomeScreen.h"
#include "MainAppWindow.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

double nowRealtime()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

long residentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Notes the first paint of the watched widget.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(const char* className) : _className(className) {}
    double at = 0;
protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (at == 0 && e->type() == QEvent::Paint && std::strcmp(o->metaObject()->className(), _className) == 0)
            at = nowRealtime();
        return false;
    }
private:
    const char* _className;
};

} // namespace

int main(int argc, char** argv)
{
    const bool bare = argc > 1 && std::strcmp(argv[1], "--bare") == 0;
    QApplication app(argc, argv);
    FirstPaint first(bare ? "QWidget" : "tevilo::HomeScreen");
    app.installEventFilter(&first);

    if (bare) {
        QWidget w;
        w.resize(1100, 760);
        w.show();
        QTimer::singleShot(300, &app, [&] {
            std::printf("first-frame %.6f rss-kb %ld\n", first.at, residentKb());
            app.quit();
        });
        return app.exec();
    }

    tevilo::host::AppDelegate delegate;
    app.setQuitOnLastWindowClosed(delegate.applicationShouldTerminateAfterLastWindowClosed());
    auto* window = new tevilo::host::MainAppWindow(QRect(0, 0, 1100, 760));
    window->awakeFromNib();
    window->show();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        auto* home = window->findChild<tevilo::HomeScreen*>();
        if (first.at > 0 && home && home->state()._defaultBookText) {
            poll.stop();
            QTimer::singleShot(100, &app, [&] {
                std::printf("first-frame %.6f rss-kb %ld\n", first.at, residentKb());
                app.quit();
            });
        }
    });
    poll.start(5);
    const int rc = app.exec();
    delete window;
    return rc;
}
