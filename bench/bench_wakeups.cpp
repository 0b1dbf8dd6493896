// Wake-ups during playback: how often the process's threads are woken while
// a shown 1200x800 reader plays at 300 words per minute, beside the same
// reader shown and paused for as long (the reference). A thread that sleeps
// and is woken again counts one voluntary context switch in
// /proc/self/task/*/status; the figure is their sum over every thread, per
// word shown. A laptop pays for every wake-up, however little it computes.
// Target: at most 10 wake-ups per word.
#include "BenchMain.h"
#include "BenchText.h"
#include "reading/ReaderScreenState.h"
#include "screens/reader/ReaderScreen.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <QTimer>

#include <cstdio>

namespace {

struct Task
{
    QString name;
    qint64 voluntary = 0;
    qint64 preempted = 0; // nonvoluntary: taken off the core, not woken
};

// Every thread of the process now, by its id.
QMap<QString, Task> tasks()
{
    QMap<QString, Task> out;
    const QDir dir(QStringLiteral("/proc/self/task"));
    for (const QString& tid : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(dir.filePath(tid + QStringLiteral("/status")));
        if (!f.open(QIODevice::ReadOnly))
            continue; // ended while we looked
        Task t;
        for (const QByteArray& line : f.readAll().split('\n')) {
            const QByteArray value = line.mid(line.indexOf(':') + 1).trimmed();
            if (line.startsWith("Name:"))
                t.name = QString::fromUtf8(value);
            else if (line.startsWith("voluntary_ctxt_switches:"))
                t.voluntary = value.toLongLong();
            else if (line.startsWith("nonvoluntary_ctxt_switches:"))
                t.preempted = value.toLongLong();
        }
        out.insert(tid, t);
    }
    return out;
}

struct Window
{
    double seconds = 0;
    qint64 words = 0;
    qint64 wakeups = 0;
    qint64 preempted = 0;
    QMap<QString, qint64> byThread; // wake-ups by thread name
};

void waitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The wake-ups while the event loop runs for `ms`. A thread that starts on
// the way counts from zero; one that ends on the way is lost, which only
// makes the figure smaller, and none does here.
Window measure(tevilo::ReaderScreenState& state, int ms)
{
    const QMap<QString, Task> before = tasks();
    const qint64 index0 = state.currentIndex();
    QElapsedTimer wall;
    wall.start();
    waitMs(ms);
    const QMap<QString, Task> after = tasks();
    Window out;
    out.seconds = double(wall.nsecsElapsed()) / 1e9;
    out.words = state.currentIndex() - index0;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const Task was = before.value(it.key());
        const qint64 woken = it->voluntary - was.voluntary;
        out.wakeups += woken;
        out.preempted += it->preempted - was.preempted;
        out.byThread[it->name] += woken;
    }
    return out;
}

void printThreads(const Window& w)
{
    for (auto it = w.byThread.cbegin(); it != w.byThread.cend(); ++it) {
        if (it.value() > 0)
            std::printf(" %s %.1f/s;", qPrintable(it.key()), double(it.value()) / w.seconds);
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    tevilo::bench::ThemedBenchApplication app(argc, argv, true);

    tevilo::ReaderScreen screen(tevilo::bench::playbackText());
    screen.resize(1200, 800);
    screen.show();
    tevilo::ReaderScreenState& state = screen.state();
    state.setSpeed(300.0);
    waitMs(800); // the first frames and fades settle

    const Window paused = measure(state, 5000);
    state.togglePlayPause();
    waitMs(800); // the controls slide away
    const Window playing = measure(state, 10000);
    state.togglePlayPause();

    const double perWord = playing.words ? double(playing.wakeups) / double(playing.words) : 0.0;
    std::printf("wake-ups at 300 wpm in a 1200x800 reader: %lld in %.1f s over %lld words, %.1f per word, %.0f/s "
                "(paused, the reference: %lld in %.1f s, %.1f/s); preempted %lld playing, %lld paused\n",
                static_cast<long long>(playing.wakeups), playing.seconds, static_cast<long long>(playing.words), perWord,
                double(playing.wakeups) / playing.seconds, static_cast<long long>(paused.wakeups), paused.seconds,
                double(paused.wakeups) / paused.seconds, static_cast<long long>(playing.preempted),
                static_cast<long long>(paused.preempted));
    std::printf("  playing, by thread:");
    printThreads(playing);
    std::printf("  paused, by thread:");
    printThreads(paused);
    tevilo::bench::Targets targets;
    targets(playing.words > 0 && perWord <= 10.0, "playback wake-ups",
            "%.1f per word at 300 wpm (paused %.1f/s, the reference; target at most 10 per word)", perWord,
            double(paused.wakeups) / paused.seconds);
    return targets.exitCode();
}
