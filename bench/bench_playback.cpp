// Playback cost: the CPU time that ten seconds of playback at 1000 words per
// minute take in a shown 1440×900 reader (guides on, default settings), as a
// share of one core, beside the same window shown and idle for as long. It
// also counts what every tick repaints: the reader must repaint the word's
// box and the progress bar, never the whole window.
#include "BenchMain.h"
#include "BenchText.h"
#include "reading/ReaderScreenState.h"
#include "screens/reader/ReaderScreen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QPaintEvent>
#include <QRegion>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <ctime>

namespace {

double cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

qint64 area(const QRegion& r)
{
    qint64 a = 0;
    for (const QRect& rect : r)
        a += qint64(rect.width()) * rect.height();
    return a;
}

// Counts the paint events of the screen and everything in it: the pixels
// each widget repaints (summed, so a box that two stacked widgets repaint
// counts twice) and the union of them on the window.
class PaintCounter : public QObject
{
public:
    PaintCounter(QWidget* window, std::function<qint64()> tick) : _window(window), _tick(std::move(tick)) {}
    qint64 paints = 0;
    qint64 widgetPixels = 0;
    QRegion onWindow;
    qint64 windowPixels = 0; // the unions' areas, summed per tick

    QRegion lastTick; // what the last whole tick repainted, for the report

    void closeFrame()
    {
        if (!onWindow.isEmpty())
            lastTick = onWindow;
        windowPixels += area(onWindow);
        onWindow = QRegion();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            // A paint after the word moved on opens the next tick's union.
            if (const qint64 t = _tick(); t != _lastTick) {
                closeFrame();
                _lastTick = t;
            }
            const QRegion& r = static_cast<QPaintEvent*>(e)->region();
            ++paints;
            widgetPixels += area(r);
            onWindow |= r.translated(w->mapTo(_window, QPoint(0, 0)));
        }
        return false;
    }

private:
    QWidget* _window;
    std::function<qint64()> _tick;
    qint64 _lastTick = -1;
};

struct Window
{
    double cpuShare = 0; // of one core
    double seconds = 0;
    qint64 ticks = 0;
    qint64 paints = 0;
    qint64 widgetPixels = 0;
    qint64 windowPixels = 0;
};

void watch(QWidget* screen, PaintCounter* counter)
{
    screen->installEventFilter(counter);
    for (QWidget* w : screen->findChildren<QWidget*>())
        w->installEventFilter(counter);
}

void waitMs(int ms)
{
    // A local loop: QApplication::quit() would close the window too.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

Window measure(tevilo::ReaderScreen& screen, PaintCounter& counter, int ms)
{
    counter.paints = counter.widgetPixels = counter.windowPixels = 0;
    counter.onWindow = QRegion();
    const qint64 index0 = screen.state().currentIndex();
    QElapsedTimer wall;
    const double cpu0 = cpuSeconds();
    wall.start();
    waitMs(ms);
    Window out;
    out.seconds = double(wall.nsecsElapsed()) / 1e9;
    out.cpuShare = (cpuSeconds() - cpu0) / out.seconds;
    counter.closeFrame();
    out.ticks = screen.state().currentIndex() - index0;
    out.paints = counter.paints;
    out.widgetPixels = counter.widgetPixels;
    out.windowPixels = counter.windowPixels;
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    tevilo::bench::ThemedBenchApplication app(argc, argv, true);

    tevilo::ReaderScreen screen(tevilo::bench::playbackText());
    screen.resize(1440, 900);
    screen.show();
    tevilo::ReaderScreenState& state = screen.state();
    if (!state.showGuides()) // a new reader shows them; the figure is with guides
        state.toggleGuides();
    state.setSpeed(1000.0);
    // Let the first frames, fades and slides settle.
    waitMs(600);

    PaintCounter counter(&screen, [&state] { return state.currentIndex(); });
    watch(&screen, &counter);
    const Window idle = measure(screen, counter, 5000);

    state.togglePlayPause();
    waitMs(600); // the panel's slide and the fades end
    const Window play = measure(screen, counter, 10000);
    state.togglePlayPause();

    const double windowArea = double(screen.width()) * screen.height();
    const double perTickWindow = play.ticks ? double(play.windowPixels) / double(play.ticks) : 0.0;
    const double perTickWidgets = play.ticks ? double(play.widgetPixels) / double(play.ticks) : 0.0;
    std::printf("playback at 1000 wpm in a 1440x900 reader, %.1f s, %lld ticks: %.2f %% of one core "
                "(idle shown window: %.2f %%, playback/idle %.1fx); per tick %.1f paint events, "
                "%.0f px repainted on the window (%.2f %% of its %.0f px), %.0f px summed over widgets "
                "(target: under 5 %% of a core, a small part of the window per tick)\n",
                play.seconds, static_cast<long long>(play.ticks), 100.0 * play.cpuShare, 100.0 * idle.cpuShare,
                idle.cpuShare > 0 ? play.cpuShare / idle.cpuShare : 0.0,
                play.ticks ? double(play.paints) / double(play.ticks) : 0.0, perTickWindow,
                100.0 * perTickWindow / windowArea, windowArea, perTickWidgets);
    std::printf("  idle window: %lld paint events, %lld px repainted in %.1f s; a tick repaints",
                static_cast<long long>(idle.paints), static_cast<long long>(idle.windowPixels), idle.seconds);
    for (const QRect& r : counter.lastTick)
        std::printf(" %dx%d at %d,%d", r.width(), r.height(), r.x(), r.y());
    std::printf("\n");
    tevilo::bench::Targets targets;
    targets(play.cpuShare < 0.05 && play.ticks > 0, "playback CPU",
            "%.2f %% of one core at 1000 wpm (idle shown window %.2f %%, the reference; target under 5 %%)",
            100.0 * play.cpuShare, 100.0 * idle.cpuShare);
    targets(perTickWindow < 0.25 * windowArea, "playback repaint", "%.2f %% of the window per tick (target under 25 %%)",
            100.0 * perTickWindow / windowArea);
    return targets.exitCode();
}
