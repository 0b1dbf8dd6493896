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

// Makes and starts a clock. The product makes precise clocks on the event
// loop; tests make clocks that they advance by hand.
using ClockFactory = std::function<std::unique_ptr<PlaybackClock>(int periodMs, std::function<void()> tick)>;

// The product's clock. On Linux a kernel timer on absolute deadlines, watched
// by the event loop, so that ticks come within a fraction of a millisecond
// and lateness of one tick is not carried into the next; elsewhere, or when
// that timer cannot be made, one periodic QTimer of precise type.
ClockFactory preciseTimerClockFactory();

} // namespace tevilo
