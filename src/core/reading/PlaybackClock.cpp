#include "reading/PlaybackClock.h"

#include <QTimer>

namespace tevilo {
namespace {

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

} // namespace

ClockFactory preciseTimerClockFactory()
{
    return [](int periodMs, std::function<void()> tick) -> std::unique_ptr<PlaybackClock> {
        return std::make_unique<PreciseTimerClock>(periodMs, std::move(tick));
    };
}

} // namespace tevilo
