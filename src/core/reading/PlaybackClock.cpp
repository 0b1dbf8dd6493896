#include "reading/PlaybackClock.h"

#include <QAbstractEventDispatcher>
#include <QTimer>

#ifdef __linux__
#include <QSocketNotifier>

#include <cstdint>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>
#endif

namespace tevilo {
namespace {

// The fallback: one periodic QTimer of precise type. The event loop waits
// in whole milliseconds, so its ticks come up to a millisecond late.
class PreciseTimerClock final : public PlaybackClock
{
public:
    PreciseTimerClock(int periodMs, std::function<void()> tick)
    {
        _timer.setTimerType(Qt::PreciseTimer);
        _timer.setSingleShot(false);
        _timer.setInterval(periodMs);
        QObject::connect(&_timer, &QTimer::timeout, &_timer, std::move(tick));
        _timer.start();
    }
    void stop() override { _timer.stop(); }
    bool isActive() const override { return _timer.isActive(); }
    int periodMs() const override { return _timer.interval(); }

private:
    QTimer _timer;
};

#ifdef __linux__
// A kernel timer on the monotonic clock whose descriptor the event loop
// watches. The kernel wakes the loop's poll at the microsecond instead of at
// the next whole millisecond, and its periodic deadlines are absolute
// (start + k * period), so a late tick never pushes the later ones back.
// If the loop fell behind by several periods, the next activation still
// shows one word: the reader never skips words to catch up.
class TimerFdClock final : public PlaybackClock
{
public:
    // Returns null when the kernel timer cannot be made or armed.
    static std::unique_ptr<PlaybackClock> start(int periodMs, std::function<void()>& tick)
    {
        const int fd = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        if (fd < 0)
            return nullptr;
        std::unique_ptr<TimerFdClock> clock(new TimerFdClock(fd, periodMs));
        if (!clock->arm())
            return nullptr;
        clock->_tick = std::move(tick);
        return clock;
    }

    ~TimerFdClock() override
    {
        // The notifier leaves the event loop before its descriptor is closed.
        _notifier.reset();
        ::close(_fd);
    }

    void stop() override
    {
        if (!_active)
            return;
        _active = false;
        _notifier->setEnabled(false);
        const itimerspec off{};
        ::timerfd_settime(_fd, 0, &off, nullptr);
    }
    bool isActive() const override { return _active; }
    int periodMs() const override { return _periodMs; }

private:
    TimerFdClock(int fd, int periodMs)
        : _fd(fd)
        , _periodMs(periodMs)
    {
    }

    static std::int64_t nowNs()
    {
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        return std::int64_t(now.tv_sec) * 1000000000LL + now.tv_nsec;
    }

    static timespec toTimespec(std::int64_t ns) { return {time_t(ns / 1000000000LL), long(ns % 1000000000LL)}; }

    bool arm()
    {
        const std::int64_t period = std::int64_t(_periodMs) * 1000000LL;
        const itimerspec spec{toTimespec(period), toTimespec(nowNs() + period)};
        if (::timerfd_settime(_fd, TFD_TIMER_ABSTIME, &spec, nullptr) != 0)
            return false;
        _notifier = std::make_unique<QSocketNotifier>(qintptr(_fd), QSocketNotifier::Read);
        QObject::connect(_notifier.get(), &QSocketNotifier::activated, _notifier.get(), [this] { onReady(); });
        return true;
    }

    void onReady()
    {
        // Reading takes the expirations off the descriptor, so that the loop
        // sleeps until the next deadline; how many there were does not matter.
        std::uint64_t expirations = 0;
        const ssize_t n = ::read(_fd, &expirations, sizeof expirations);
        if (n != ssize_t(sizeof expirations) || !_active || expirations == 0)
            return;
        // The tick may stop or destroy this clock: nothing touches it after.
        _tick();
    }

    int _fd;
    int _periodMs;
    bool _active = true;
    std::function<void()> _tick;
    std::unique_ptr<QSocketNotifier> _notifier;
};
#endif

} // namespace

ClockFactory preciseTimerClockFactory()
{
    return [](int periodMs, std::function<void()> tick) -> std::unique_ptr<PlaybackClock> {
#ifdef __linux__
        // The notifier needs this thread's event loop, as the timer does.
        if (periodMs > 0 && QAbstractEventDispatcher::instance())
            if (auto clock = TimerFdClock::start(periodMs, tick))
                return clock;
#endif
        return std::make_unique<PreciseTimerClock>(periodMs, std::move(tick));
    };
}

} // namespace tevilo
