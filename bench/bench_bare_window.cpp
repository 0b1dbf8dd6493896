// The reference for start-up: a bare Qt Widgets window of the main window's
// size, in a program that links Qt Widgets alone. Prints the same figures as
// bench_startup: when the window was mapped and its first frame done, in ms
// since TEVILO_EXEC_AT, and its resident memory once it has settled.
#include "StartupWatch.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv)
{
    const double execAt = tevilo::bench::execAt();
    QApplication app(argc, argv);
    tevilo::bench::StartupWatch watch("QWidget");
    app.installEventFilter(&watch);
    long kb = -1;
    {
        QWidget w;
        w.resize(1100, 760);
        w.show();
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &app, [&] {
            if (watch.frameAt == 0)
                return;
            poll.stop();
            QTimer::singleShot(300, &app, [&] {
                kb = tevilo::bench::residentKb();
                app.quit();
            });
        });
        poll.start(5);
        QTimer::singleShot(20000, &app, &QCoreApplication::quit);
        app.exec();
    }
    std::printf("mapped-ms %.2f frame-ms %.2f shown-ms %.2f rss-kb %ld reader-rss-kb -1\n", 1000.0 * (watch.mappedAt - execAt),
                1000.0 * (watch.frameAt - execAt), 1000.0 * (watch.shownAt - execAt), kb);
    return watch.frameAt > 0 && kb > 0 ? 0 : 1;
}
