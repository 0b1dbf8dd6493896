// Clock precision: 1,000 ticks at 1000 words per minute on the real clock in
// an offscreen application that repaints the word at every tick. Reports the
// p50 and p99 of |tick time - ideal time| and the drift after the last tick.
#include "Animations.h"
#include "ReaderScreen.h"
#include "ReaderScreenState.h"
#include "Theme.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tevilo::Theme::instance().applyTo(app);
    const int ticks = 1000;
    QStringList words;
    for (int i = 0; i < ticks + 10; ++i)
        words << QStringLiteral("word%1").arg(i);

    tevilo::ReaderScreen screen(words.join(QLatin1Char(' ')));
    screen.resize(1440, 900);
    screen.show();
    QApplication::processEvents();

    tevilo::ReaderScreenState& state = screen.state();
    state._onSpeedChange(1000.0);
    std::vector<qint64> at;
    at.reserve(ticks);
    QElapsedTimer clock;
    state.setRebuild([&] {
        if (state._isPlaying && state._currentIndex > 0) {
            at.push_back(clock.nsecsElapsed());
            screen.repaint(); // the word is painted at every tick
            if (int(at.size()) == ticks)
                app.quit();
        }
    });
    clock.start();
    state._togglePlayPause();
    app.exec();

    const double period = tevilo::ReaderScreenState::intervalMs(1000.0);
    std::vector<double> err;
    for (size_t k = 0; k < at.size(); ++k)
        err.push_back(std::abs(double(at[k]) / 1e6 - period * double(k + 1)));
    std::vector<double> sorted = err;
    std::sort(sorted.begin(), sorted.end());
    auto pct = [&](double p) { return sorted[std::min(sorted.size() - 1, size_t(p * double(sorted.size())))]; };
    const double drift = double(at.back()) / 1e6 - period * double(at.size());
    std::printf("clock at 1000 wpm, %zu ticks of %.0f ms: p50 %.3f ms, p99 %.3f ms, max %.3f ms, drift after last tick %+.3f ms (targets: p99 <= 2, |drift| <= 2)\n",
                at.size(), period, pct(0.50), pct(0.99), sorted.back(), drift);
    return (pct(0.99) <= 2.0 && std::abs(drift) <= 2.0) ? 0 : 2;
}
