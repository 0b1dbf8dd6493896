#pragma once

#include <QColor>
#include <QWidget>

#include <functional>

namespace tevilo {

// The drawn parts of the colour picker carry class names of their own, by
// which assistive technology is told what they are.
namespace colorpicker {

// The colour of a hue in degrees (any, wrapped into 0..360) and saturation,
// value and alpha in 0..1 (clamped), as RGB.
QColor fromHsv(double hue, double s, double v, double a = 1.0);

// The saturation–value plane of the picker's hue: white to the hue across,
// to black downwards, with a ring where the colour lies. A click, a drag or
// the arrow keys ask for a new saturation and value through onPick; the
// picker pushes what it takes back into sat and val.
class Plane : public QWidget
{
    Q_OBJECT
public:
    std::function<void(double s, double v)> onPick;
    double hue = 0.0, sat = 0.0, val = 0.0;

    Plane();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void pickAt(QPointF at);
    void request(double s, double v);
};

} // namespace colorpicker
} // namespace tevilo
