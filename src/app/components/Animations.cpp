#include "components/Animations.h"

#include <cmath>

namespace tevilo {
namespace {
bool g_enabled = true;
}

bool Animations::enabled()
{
    return g_enabled;
}

void Animations::setEnabled(bool on)
{
    g_enabled = on;
}

AnimatedValue::AnimatedValue(int durationMs, double initial, QObject* parent)
    : QObject(parent)
    , _durationMs(durationMs)
    , _value(initial)
    , _target(initial)
{
    _anim.setEasingCurve(QEasingCurve::Linear);
    connect(&_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        // Setting up the next run makes the stopped animation work out a
        // value from its old time and old ends: not a value to show.
        if (_restarting)
            return;
        _value = v.toDouble();
        Q_EMIT changed(_value);
    });
    connect(&_anim, &QVariantAnimation::finished, this, [this] {
        _value = _target;
        Q_EMIT changed(_value);
        Q_EMIT finished();
    });
}

void AnimatedValue::animateTo(double target, bool animate)
{
    if (!animate || !Animations::enabled() || _durationMs <= 0) {
        jumpTo(target);
        return;
    }
    if (target == _target && (isRunning() || _value == target))
        return;
    _target = target;
    // A reversal part-way runs from where the value is, at the constant
    // speed of a linear run: back from 34 % takes 34 % of the duration.
    const double from = _value;
    const double fraction = std::abs(target - from);
    _restarting = true;
    _anim.stop();
    _anim.setDuration(std::max(1, int(std::lround(_durationMs * std::min(1.0, fraction)))));
    _anim.setStartValue(from);
    _anim.setEndValue(target);
    _restarting = false;
    _value = from;
    _anim.start();
}

void AnimatedValue::jumpTo(double target)
{
    _anim.stop();
    const bool changedValue = _value != target;
    _target = target;
    _value = target;
    if (changedValue)
        Q_EMIT changed(_value);
}

} // namespace tevilo
