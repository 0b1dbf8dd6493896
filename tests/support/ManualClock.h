#pragma once

#include "reading/PlaybackClock.h"

#include <functional>
#include <memory>
#include <vector>

namespace tevilo::testing {

// A clock that tests advance by hand. The factory keeps every clock it made,
// so a test can count them and see which are still running.
class ManualClocks
{
public:
    class Clock final : public PlaybackClock
    {
    public:
        Clock(ManualClocks* owner, int period, std::function<void()> tick)
            : _owner(owner), _period(period), _tick(std::move(tick)) {}
        ~Clock() override { _owner->forget(this); }
        void stop() override { _active = false; }
        bool isActive() const override { return _active; }
        int periodMs() const override { return _period; }

        ManualClocks* _owner;
        int _period;
        std::function<void()> _tick;
        bool _active = true;
        long long _elapsed = 0;
    };

    ClockFactory factory()
    {
        return [this](int period, std::function<void()> tick) -> std::unique_ptr<PlaybackClock> {
            auto c = std::make_unique<Clock>(this, period, std::move(tick));
            _live.push_back(c.get());
            ++_made;
            return c;
        };
    }

    // Moves time on by `ms`, ticking every running clock at each full period.
    void advance(long long ms)
    {
        for (long long t = 0; t < ms; ++t) {
            const auto live = _live;
            for (Clock* c : live) {
                if (!isLive(c) || !c->_active)
                    continue;
                if (++c->_elapsed % c->_period == 0)
                    c->_tick();
            }
        }
    }

    int running() const
    {
        int n = 0;
        for (const Clock* c : _live)
            n += c->_active ? 1 : 0;
        return n;
    }
    int made() const { return _made; }

private:
    friend class Clock;
    void forget(Clock* c) { std::erase(_live, c); }
    bool isLive(Clock* c) const { return std::find(_live.begin(), _live.end(), c) != _live.end(); }

    std::vector<Clock*> _live;
    int _made = 0;
};

} // namespace tevilo::testing
