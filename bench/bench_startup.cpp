// Start-up as a user sees it: one run of the host's own start-up path
// (application, main window, engine, App) on the display it is given. It
// prints, in ms since the moment the caller exec'd it (TEVILO_EXEC_AT, in
// seconds since the epoch as bash's $EPOCHREALTIME gives it), when the window
// was first exposed (mapped) and when the first frame that painted the start
// screen was done (painted and flushed); then the resident memory at the start
// screen once the default text has loaded and, with --reader, in the reader
// opened on that text. The reference, a bare Qt Widgets window of the same
// size, is bench_bare_window; bench_shell.sh runs the two by turns. With
// BENCH_SMAPS=FILE it also writes its memory map at the start screen there.
#include "FontConfigWarmup.h"
#include "MainAppWindow.h"
#include "screens/home/HomeScreen.h"
#include "StartupWatch.h"

#include <QApplication>
#include <QFile>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    bool reader = false;
    for (int i = 1; i < argc; ++i)
        reader = reader || std::strcmp(argv[i], "--reader") == 0;
    const double execAt = tevilo::bench::execAt();
    // As the program starts: the font configuration is read beside the
    // application's start.
    tevilo::host::FontConfigWarmup fonts;
    QApplication app(argc, argv);
    fonts.wait();
    tevilo::bench::StartupWatch watch("tevilo::HomeScreen");
    app.installEventFilter(&watch);

    auto* window = new tevilo::host::MainAppWindow;
    window->show();

    long homeKb = -1, readerKb = -1;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        auto* home = window->findChild<tevilo::HomeScreen*>();
        if (watch.frameAt == 0 || !home || !home->state().defaultBookText())
            return;
        poll.stop();
        QTimer::singleShot(300, &app, [&, home] {
            homeKb = tevilo::bench::residentKb();
            if (const char* to = std::getenv("BENCH_SMAPS"); to && *to) {
                QFile in(QStringLiteral("/proc/self/smaps")), out(QString::fromLocal8Bit(to));
                if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
                    out.write(in.readAll());
            }
            if (!reader) {
                app.quit();
                return;
            }
            // The reader on the whole default text, as "START READING" opens it.
            home->startReading();
            QTimer::singleShot(600, &app, [&] {
                readerKb = tevilo::bench::residentKb();
                app.quit();
            });
        });
    });
    poll.start(5);
    QTimer::singleShot(20000, &app, &QCoreApplication::quit);
    const int rc = app.exec();
    std::printf("mapped-ms %.2f frame-ms %.2f rss-kb %ld reader-rss-kb %ld\n", 1000.0 * (watch.mappedAt - execAt),
                1000.0 * (watch.frameAt - execAt), homeKb, readerKb);
    delete window;
    return rc == 0 && watch.frameAt > 0 && homeKb > 0 ? 0 : 1;
}
