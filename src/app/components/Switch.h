#pragma once

#include <QColor>
#include <QWidget>

namespace tevilo {

class AnimatedValue;

// An on/off switch in the current Material look: a 52 × 32 track whose thumb
// slides across and grows when on. It shows the state it was given and asks
// for the other one with toggled(wanted); the owner pushes the new state back,
// and the thumb slides to it.
class Switch : public QWidget
{
    Q_OBJECT
public:
    explicit Switch(const QString& name, QWidget* parent = nullptr);

    // Pushes; neither emits toggled.
    void setChecked(bool on);
    void setOnColor(QColor color);
    bool isChecked() const { return _on; }
    QColor onColor() const { return _onColor; }

    // The track inside the widget; the rest is room for the hover halo.
    QRectF trackRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    static constexpr int animationMs = 200;

Q_SIGNALS:
    void toggled(bool wanted);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool _on = false;
    bool _pressed = false;
    bool _hover = false;
    QColor _onColor;
    AnimatedValue* _position;
};

// A compact row: the title at the left, the switch at the right. A click
// anywhere on the row asks for the switch's other state, as on a list tile.
class SwitchRow : public QWidget
{
    Q_OBJECT
public:
    explicit SwitchRow(const QString& title, QWidget* parent = nullptr);

    void setChecked(bool on);
    void setOnColor(QColor color);
    bool isChecked() const;
    Switch* switchControl() const { return _switch; }
    QString title() const { return _title; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void toggled(bool wanted);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString _title;
    Switch* _switch;
};

} // namespace tevilo
