#include "Animations.h"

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
    _anim.stop();
    // A reversal part-way keeps the constant speed of a linear run.
    const double fraction = std::abs(target - _value);
    _anim.setDuration(std::max(1, int(std::lround(_durationMs * std::min(1.0, fraction)))));
    _anim.setStartValue(_value);
    _anim.setEndValue(target);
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
