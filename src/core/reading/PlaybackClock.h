#pragma once

#include <functional>
#include <memory>

namespace tevilo {

// A periodic clock: once started it calls its tick every period until it is
// stopped or destroyed. The first tick comes one full period after the start.
class PlaybackClock
{
public:
    virtual ~PlaybackClock() = default;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual int periodMs() const = 0;
};

// Makes and starts a clock. The product makes precise QTimers; tests make
// clocks that they advance by hand.
using ClockFactory = std::function<std::unique_ptr<PlaybackClock>(int periodMs, std::function<void()> tick)>;

// The product's clock: one periodic QTimer of precise type, so that lateness
// of one tick is not carried into the next.
ClockFactory preciseTimerClockFactory();

} // namespace tevilo
