/*
 * Turns HSV into RGB and runs the saturation–value plane. Painting reads hue, sat and val, while
 * mouse and keys work out a wished pair and send it through request(), which clamps it and calls
 * onPick. Nothing here writes sat or val, so the ring moves only once the owner has stored new
 * values and the plane is repainted.
 */
#include "components/ColorPickerPlane.h"

#include "components/FocusRing.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tevilo::colorpicker {

namespace {

constexpr double kThumb = 8.0;

// A neutral ring that reads on any colour beneath it: white with a dark edge.
void paintRingThumb(QPainter& p, QPointF c, double r)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 110), 4.0));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(Qt::white, 2.0));
    p.drawEllipse(c, r, r);
}

} // namespace

QColor fromHsv(double hue, double s, double v, double a)
{
    // fmod keeps the sign, hence the second round: -30 becomes 330, 390 becomes 30, and 360
    // becomes 0.
    const double h = std::fmod(std::fmod(hue, 360.0) + 360.0, 360.0) / 360.0;
    return QColor::fromHsvF(float(h), float(std::clamp(s, 0.0, 1.0)), float(std::clamp(v, 0.0, 1.0)),
                            float(std::clamp(a, 0.0, 1.0)))
        .toRgb();
}

Plane::Plane()
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
    setAccessibleName(QCoreApplication::translate("ColorPicker", "Saturation and brightness"));
}

void Plane::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRectF r = rect();
    QLinearGradient across(r.topLeft(), r.topRight());
    across.setColorAt(0.0, Qt::white);
    across.setColorAt(1.0, fromHsv(hue, 1.0, 1.0));
    p.fillRect(r, across);
    QLinearGradient down(r.topLeft(), r.bottomLeft());
    down.setColorAt(0.0, QColor(0, 0, 0, 0));
    down.setColorAt(1.0, Qt::black);
    // Black at alpha 1 - v scales what lies beneath by v: halfway down each channel is halved.
    // Over the blend from white to the hue this gives the HSV colour of each point.
    p.fillRect(r, down);
    p.setRenderHint(QPainter::Antialiasing);
    // Value runs upwards but y downwards: on a 300 pixel plane, sat 0.25 and val 0.75 put the ring
    // at (75, 75).
    paintRingThumb(p, QPointF(sat * r.width(), (1.0 - val) * r.height()), kThumb);
    if (showsFocusRing(this)) {
        p.setPen(QPen(focusRingColor(), 2.0));
        p.drawRect(r.adjusted(1, 1, -1, -1));
    }
}

void Plane::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return e->ignore();
    pickAt(e->position());
}

void Plane::mouseMoveEvent(QMouseEvent* e)
{
    // A move event has no button() of its own, so the held buttons are tested.
    if (e->buttons() & Qt::LeftButton)
        pickAt(e->position());
}

void Plane::keyPressEvent(QKeyEvent* e)
{
    double s = sat, v = val;
    switch (e->key()) {
    case Qt::Key_Left: s -= 0.01; break;
    case Qt::Key_Right: s += 0.01; break;
    case Qt::Key_Up: v += 0.01; break;
    case Qt::Key_Down: v -= 0.01; break;
    case Qt::Key_PageUp: v += 0.1; break;
    case Qt::Key_PageDown: v -= 0.1; break;
    case Qt::Key_Home: s = 0.0; break;
    case Qt::Key_End: s = 1.0; break;
    default: return QWidget::keyPressEvent(e);
    }
    // Steps may overshoot here; at sat 1.0 the right arrow asks for 1.01, which request() clamps
    // back to 1.0 and drops as unchanged.
    request(s, v);
}

void Plane::focusInEvent(QFocusEvent* e)
{
    update();
    QWidget::focusInEvent(e);
}

void Plane::focusOutEvent(QFocusEvent* e)
{
    update();
    QWidget::focusOutEvent(e);
}

void Plane::pickAt(QPointF at)
{
    // A drag can leave the plane and give values outside 0..1, which request() clamps.
    request(at.x() / width(), 1.0 - at.y() / height());
}

void Plane::request(double s, double v)
{
    s = std::clamp(s, 0.0, 1.0);
    v = std::clamp(v, 0.0, 1.0);
    if ((s != sat || v != val) && onPick)
        onPick(s, v);
}

} // namespace tevilo::colorpicker
