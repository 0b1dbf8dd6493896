#include "components/ColorSwatch.h"

#include "components/ButtonKeys.h"
#include "components/FocusRing.h"

#include <QKeyEvent>
#include <QPainter>

namespace tevilo {

ColorSwatch::ColorSwatch(QColor color, const QString& name, QWidget* parent)
    : QAbstractButton(parent)
    , _color(color)
{
    const QString label = name.isEmpty() ? color.name(QColor::HexArgb).toUpper() : name;
    setAccessibleName(label);
    setToolTip(label);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(diameter, diameter);
}

void ColorSwatch::setColor(QColor color)
{
    if (color != _color) {
        _color = color;
        update();
    }
}

void ColorSwatch::setSelected(bool selected)
{
    if (selected != _selected) {
        _selected = selected;
        update();
    }
}

void ColorSwatch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF circle(0, 0, diameter, diameter);
    p.setPen(Qt::NoPen);
    p.setBrush(_color);
    p.drawEllipse(circle);
    if (_selected) {
        const double in = ringWidth / 2.0;
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, ringWidth));
        p.drawEllipse(circle.adjusted(in, in, -in, -in));
    }
    // The swatch has no room around it (the row's spacing is fixed), so the
    // focus ring sits inside, clear of the selection ring, with a dark edge
    // that keeps it readable on the light presets.
    if (showsFocusRing(this)) {
        const QRectF inner = circle.adjusted(5, 5, -5, -5);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 0, 140), 3.0));
        p.drawEllipse(inner);
        paintFocusRing(p, inner, inner.width() / 2.0);
    }
}

void ColorSwatch::keyPressEvent(QKeyEvent* event)
{
    if (clickOnReturn(this, event))
        return;
    QAbstractButton::keyPressEvent(event);
}

} // namespace tevilo
