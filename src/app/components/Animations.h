#pragma once

#include <QVariantAnimation>

#include <functional>

namespace tevilo {

// One switch for every animation of the interface: with it off, fades and
// slides jump to their end at once (tests and screenshots use this).
class Animations
{
public:
    static bool enabled();
    static void setEnabled(bool on);
};

// A value from 0 to 1 that runs linearly over a duration toward a target and
// calls `changed` on each step; paint code reads value().
class AnimatedValue : public QObject
{
    Q_OBJECT
public:
    AnimatedValue(int durationMs, double initial, QObject* parent = nullptr);

    double value() const { return _value; }
    double target() const { return _target; }
    bool isRunning() const { return _anim.state() == QAbstractAnimation::Running; }

    // Runs toward `target`; with `animate` false, or animations off, it jumps.
    void animateTo(double target, bool animate = true);
    void jumpTo(double target);

Q_SIGNALS:
    void changed(double value);
    void finished();

private:
    QVariantAnimation _anim;
    int _durationMs;
    double _value;
    double _target;
    bool _restarting = false;
};

} // namespace tevilo
