#pragma once

#include <QAbstractButton>
#include <QColor>

namespace tevilo {

class AnimatedValue;

// An on/off switch in the current Material look: a 52 × 32 track whose thumb
// slides across and grows when on. A checkable button that shows the state it
// was given: a click, Space or Return asks for the other one with
// toggleRequested(wanted) and leaves the shown state alone; the owner pushes
// the new state back with setChecked, and the thumb slides to it.
class Switch : public QAbstractButton
{
    Q_OBJECT
public:
    explicit Switch(const QString& name, QWidget* parent = nullptr);

    // A push; it does not ask for anything.
    void setOnColor(QColor color);
    QColor onColor() const { return _onColor; }

    // The track inside the widget; the rest is room for the hover halo.
    QRectF trackRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    static constexpr int animationMs = 200;

Q_SIGNALS:
    void toggleRequested(bool wanted);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void nextCheckState() override;

private:
    QColor _onColor;
    AnimatedValue* _position;
};

// A compact row: the title at the left, the switch at the right. A click
// anywhere on the row asks for the switch's other state, as on a list tile.
// The row is checkable too and always shows its switch's state; the focus
// goes to the switch.
class SwitchRow : public QAbstractButton
{
    Q_OBJECT
public:
    explicit SwitchRow(const QString& title, QWidget* parent = nullptr);

    void setOnColor(QColor color);
    Switch* switchControl() const { return _switch; }
    QString title() const { return _title; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void toggleRequested(bool wanted);

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override;

private:
    QString _title;
    Switch* _switch;
};

} // namespace tevilo
