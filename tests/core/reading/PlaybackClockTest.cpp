#include "reading/PlaybackClock.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using tevilo::PlaybackClock;
using tevilo::preciseTimerClockFactory;

namespace {

constexpr int kPeriodMs = 20;

// Runs the event loop until `done` holds or a generous limit passes.
template <typename Done>
void runUntil(Done done, int limitMs = 5000)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < limitMs) {
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

// Lets the loop run for about `ms` without waiting on anything.
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

// The product clock on the real event loop: no tick before one full period,
// ticks keep coming, and none after a stop made from within a tick.
TEST(PlaybackClock, TheProductClockTicksFromOnePeriodOnUntilStopped)
{
    QElapsedTimer since;
    std::vector<qint64> at;
    std::unique_ptr<PlaybackClock> clock;
    since.start();
    clock = preciseTimerClockFactory()(kPeriodMs, [&] {
        at.push_back(since.nsecsElapsed());
        if (at.size() == 3)
            clock->stop();
    });
    EXPECT_TRUE(clock->isActive());
    EXPECT_EQ(clock->periodMs(), kPeriodMs);

    runUntil([&] { return at.size() >= 3; });
    ASSERT_EQ(at.size(), 3u);
    EXPECT_GE(at[0], qint64(kPeriodMs) * 1000000);
    EXPECT_FALSE(clock->isActive());

    runFor(4 * kPeriodMs);
    EXPECT_EQ(at.size(), 3u) << "a stopped clock ticked";
}

// Whoever owns the clock may drop it from within a tick: the clock must not
// be touched after that, nor tick again.
TEST(PlaybackClock, TheProductClockMayBeDestroyedInItsOwnTick)
{
    int ticks = 0;
    std::unique_ptr<PlaybackClock> clock;
    clock = preciseTimerClockFactory()(kPeriodMs, [&] {
        ++ticks;
        clock.reset();
    });
    runUntil([&] { return ticks > 0; });
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(clock, nullptr);

    runFor(3 * kPeriodMs);
    EXPECT_EQ(ticks, 1);
}
