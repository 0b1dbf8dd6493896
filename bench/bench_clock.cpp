// Clock precision: 1,000 ticks at 1000 words per minute on the real clock in
// an offscreen application that repaints the word at every tick. Reports the
// error of each interval, |tick - previous tick - period|, at p50 and p99, the
// latest tick against the ideal schedule (k periods after the start), and the
// drift after the last tick. Targets: interval p99 within 2 ms and drift
// within 2 ms on a quiet machine; interval p99 within 4 ms with the other
// core busy (BENCH_BUSY, set by bench_shell.sh while a CPU-bound process runs).
#include "BenchMain.h"
#include "reading/ReaderScreenState.h"
#include "screens/reader/ReaderScreen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    tevilo::bench::ThemedBenchApplication app(argc, argv, true);
    const int ticks = 1000;
    QStringList words;
    for (int i = 0; i < ticks + 10; ++i)
        words << QStringLiteral("word%1").arg(i);

    tevilo::ReaderScreen screen(words.join(QLatin1Char(' ')));
    screen.resize(1440, 900);
    screen.show();
    QApplication::processEvents();

    tevilo::ReaderScreenState& state = screen.state();
    state.setSpeed(1000.0);
    std::vector<qint64> at;
    at.reserve(ticks);
    QElapsedTimer clock;
    state.setRebuild([&] {
        if (state.isPlaying() && state.currentIndex() > 0) {
            at.push_back(clock.nsecsElapsed());
            screen.repaint(); // the word is painted at every tick
            if (int(at.size()) == ticks)
                app.quit();
        }
    });
    clock.start();
    state.togglePlayPause();
    app.exec();

    const double period = tevilo::ReaderScreenState::intervalMs(1000.0);
    if (at.size() < size_t(ticks)) {
        std::printf("clock: only %zu of %d ticks came\n", at.size(), ticks);
        return 1;
    }
    std::vector<double> interval, late;
    for (size_t k = 0; k < at.size(); ++k) {
        const double tick = double(at[k]) / 1e6;
        const double previous = k == 0 ? 0.0 : double(at[k - 1]) / 1e6;
        interval.push_back(std::abs(tick - previous - period));
        late.push_back(tick - period * double(k + 1));
    }
    std::sort(interval.begin(), interval.end());
    auto pct = [&](double p) { return interval[std::min(interval.size() - 1, size_t(p * double(interval.size())))]; };
    const double latest = *std::max_element(late.begin(), late.end());
    const double drift = late.back();
    const bool busy = !qEnvironmentVariableIsEmpty("BENCH_BUSY");
    const char* load = busy ? "the other core busy" : "quiet";
    std::printf("clock at 1000 wpm, %zu ticks of %.0f ms, %s: interval error p50 %.3f ms, p99 %.3f ms, max %.3f ms; "
                "latest tick %+.3f ms behind the ideal schedule; drift after the last tick %+.3f ms\n",
                at.size(), period, load, pct(0.50), pct(0.99), interval.back(), latest, drift);
    const double limit = busy ? 4.0 : 2.0;
    tevilo::bench::Targets targets;
    targets(pct(0.99) <= limit, busy ? "clock interval, busy" : "clock interval, quiet",
            "p99 |tick - previous tick - %.0f ms| = %.3f ms (reference: the %.0f ms period; target <= %.0f ms)",
            period, pct(0.99), period, limit);
    if (!busy)
        targets(std::abs(drift) <= 2.0, "clock drift, quiet",
                "%+.3f ms after %zu ticks (reference: %.0f ms ideal; target |drift| <= 2 ms)", drift, at.size(),
                period * double(at.size()));
    return targets.exitCode();
}
