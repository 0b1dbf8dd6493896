// Start-up as a user sees it: one run of the host's own start-up path
// (application, main window, engine, App) on the display it is given. It
// prints, in ms since the moment the caller exec'd it (TEVILO_EXEC_AT, in
// seconds since the epoch as bash's $EPOCHREALTIME gives it), when the window
// was first exposed (mapped), when the first frame that painted the start
// screen was done (painted and flushed) and when the X server had drawn it
// into the window (shown); then the resident memory at the start
// screen once the default text has loaded and, with --reader, in the reader
// opened on that text. The reference, a bare Qt Widgets window of the same
// size, is bench_bare_window; bench_shell.sh runs the two by turns. With
// BENCH_SMAPS=FILE it also writes its memory map at the start screen there.
// With TEVILO_STARTUP_MARKS=1 it also prints, on stderr, where the time up to
// the first frame went: marks along the start-up path, each with the UI
// thread's CPU time, and the time each kind of widget spent painting in that
// frame.
#include "MainAppWindow.h"
#include "StartUp.h"
#include "screens/home/HomeScreen.h"
#include "StartupWatch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QMap>
#include <QSet>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

// Marks in ms since exec, and the painting time per class until the first
// frame is done.
class StartupMarks : public QObject
{
public:
    StartupMarks(double execAt, const tevilo::bench::StartupWatch& watch) : _execAt(execAt), _watch(watch)
    {
        _on = qEnvironmentVariableIntValue("TEVILO_STARTUP_MARKS") != 0;
    }
    bool on() const { return _on; }
    void mark(const char* what)
    {
        if (!_on)
            return;
        // Beside each mark, the UI thread's own CPU time: where the two
        // grow apart, it waited (on the display, a lock, another process).
        timespec cpu{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
        _marks.append({what, 1000.0 * (tevilo::bench::nowRealtime() - _execAt)});
        _cpu.append(double(cpu.tv_sec) * 1e3 + double(cpu.tv_nsec) / 1e6);
    }
    void print() const
    {
        if (!_on)
            return;
        for (int i = 0; i < _marks.size(); ++i)
            std::fprintf(stderr, "mark %-28s %8.2f ms cpu %8.2f\n", _marks[i].first.constData(), _marks[i].second, _cpu[i]);
        for (auto it = _paint.cbegin(); it != _paint.cend(); ++it)
            std::fprintf(stderr, "paint %-27s %8.2f ms\n", it.key().constData(), it.value());
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!_on || _watch.frameAt > 0)
            return false;
        const QByteArray cls = o->metaObject()->className();
        if (cls == "tevilo::HomeScreen" && !_homeSeen) {
            _homeSeen = true;
            mark("HomeScreen first event");
        }
        if (cls == "tevilo::HomeScreen" && e->type() == QEvent::Show)
            mark("HomeScreen shown");
        if (e->type() != QEvent::Paint || _inside.contains(o))
            return false;
        if (!_firstPaint) {
            _firstPaint = true;
            mark("first widget paint");
        }
        _inside.insert(o);
        QElapsedTimer t;
        t.start();
        QCoreApplication::sendEvent(o, e);
        _paint[cls] += double(t.nsecsElapsed()) / 1e6;
        _inside.remove(o);
        return true;
    }

private:
    double _execAt;
    const tevilo::bench::StartupWatch& _watch;
    bool _on = false;
    bool _homeSeen = false;
    bool _firstPaint = false;
    QSet<QObject*> _inside;
    QList<QPair<QByteArray, double>> _marks;
    QList<double> _cpu;
    QMap<QByteArray, double> _paint;
};

} // namespace

int main(int argc, char** argv)
{
    bool reader = false;
    for (int i = 1; i < argc; ++i)
        reader = reader || std::strcmp(argv[i], "--reader") == 0;
    const double execAt = tevilo::bench::execAt();
    // As the program starts: the application, then the program's own steps
    // before its window.
    tevilo::bench::StartupWatch watch("tevilo::HomeScreen");
    StartupMarks marks(execAt, watch);
    marks.mark("main");
    QApplication app(argc, argv);
    marks.mark("QApplication");
    tevilo::host::prepareForWindow();
    marks.mark("prepared for the window");
    // The watch goes first, so that the marks' paint timing runs inside the
    // frame the watch times.
    app.installEventFilter(&marks);
    app.installEventFilter(&watch);

    auto* window = new tevilo::host::MainAppWindow;
    marks.mark("window made");
    window->show();
    marks.mark("window shown");

    long homeKb = -1, readerKb = -1;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        auto* home = window->findChild<tevilo::HomeScreen*>();
        if (watch.frameAt == 0 || !home || !home->state().defaultBookText())
            return;
        poll.stop();
        if (marks.on()) {
            std::fprintf(stderr, "mark %-28s %8.2f ms\n", "mapped", 1000.0 * (watch.mappedAt - execAt));
            std::fprintf(stderr, "mark %-28s %8.2f ms\n", "first frame done", 1000.0 * (watch.frameAt - execAt));
            marks.print();
        }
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
    std::printf("mapped-ms %.2f frame-ms %.2f shown-ms %.2f rss-kb %ld reader-rss-kb %ld\n", 1000.0 * (watch.mappedAt - execAt),
                1000.0 * (watch.frameAt - execAt), 1000.0 * (watch.shownAt - execAt), homeKb, readerKb);
    delete window;
    return rc == 0 && watch.frameAt > 0 && homeKb > 0 ? 0 : 1;
}
