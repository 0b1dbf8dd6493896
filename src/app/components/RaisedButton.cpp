#include "components/RaisedButton.h"

#include "components/ButtonKeys.h"
#include "components/FocusRing.h"
#include "components/Shadow.h"
#include "theme/ThemeColors.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tevilo {

RaisedButton::RaisedButton(const QString& label, Style style, QWidget* parent)
    : QAbstractButton(parent)
    , _style(std::move(style))
{
    setText(label);
    setAccessibleName(label);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
}

// The shadow of an elevation reaches below and around the button; the widget
// keeps that much room so the shadow is never cut.
static int shadowRoomFor(double elevation)
{
    return int(std::ceil(elevation * 1.2));
}

int RaisedButton::shadowRoom() const
{
    return shadowRoomFor(_style.elevation);
}

QRectF RaisedButton::body() const
{
    const int m = shadowRoomFor(_style.elevation);
    return QRectF(rect()).adjusted(0, 0, 0, -m);
}

QSize RaisedButton::sizeHint() const
{
    const QFontMetricsF fm(_style.font);
    const int h = std::max(_style.minHeight, int(std::ceil(fm.height())));
    return {int(std::ceil(fm.horizontalAdvance(text()))) + 2 * _style.padH, h + shadowRoomFor(_style.elevation)};
}

QSize RaisedButton::minimumSizeHint() const
{
    return {64, sizeHint().height()};
}

const QImage& RaisedButton::_labelImage(const QRectF& box, QColor colour, qreal dpr)
{
    if (!_label.isNull() && _labelBox == box && _label.devicePixelRatio() == dpr && _labelColour == colour && _labelText == text())
        return _label;
    // Only the label's own surroundings: the body is as wide as the screen.
    // The margin holds the letters' overhang past their advances.
    const QFontMetricsF fm(_style.font);
    const QSizeF ink(fm.horizontalAdvance(text()), fm.height());
    const double margin = std::ceil(fm.height() / 2);
    const QRectF around = QRectF(box.center() - QPointF(ink.width(), ink.height()) / 2, ink)
                              .adjusted(-margin, -margin, margin, margin) & box;
    const QRect cell = around.toAlignedRect();
    _labelAt = cell.topLeft();
    _labelBox = box;
    _labelColour = colour;
    _labelText = text();
    _label = QImage((QSizeF(cell.size()) * dpr).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    _label.setDevicePixelRatio(dpr);
    _label.fill(Qt::transparent);
    QPainter p(&_label);
    // Laid out in the whole box, as it was drawn straight onto the button.
    p.translate(-_labelAt);
    p.setPen(colour);
    p.setFont(_style.font);
    p.drawText(box, Qt::AlignCenter, _labelText);
    return _label;
}

void RaisedButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = body();
    const double radius = r.height() / 2;
    const bool enabled = isEnabled();
    if (enabled && _style.elevation > 0) {
        const double e = (isDown() ? _style.elevation * 0.6 : underMouse() ? _style.elevation * 1.2 : _style.elevation);
        // The soft shadow is many antialiased rings; it is drawn once per
        // size, pixel ratio and elevation and then copied.
        const qreal dpr = devicePixelRatioF();
        if (_shadow.size() != size() * dpr || _shadow.devicePixelRatio() != dpr || _shadowElevation != e) {
            _shadow = QImage(size() * dpr, QImage::Format_ARGB32_Premultiplied);
            _shadow.setDevicePixelRatio(dpr);
            _shadow.fill(Qt::transparent);
            QPainter sp(&_shadow);
            sp.setRenderHint(QPainter::Antialiasing);
            paintBoxShadow(sp, r.translated(0, e * 0.35), radius, e, QColor(0, 0, 0, 110));
            _shadowElevation = e;
        }
        p.drawImage(QPointF(0, 0), _shadow);
    }
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    QColor bg = enabled ? _style.background : QColor(255, 255, 255, 31);
    p.fillPath(path, bg);
    if (enabled && (isDown() || underMouse())) {
        QColor overlay = _style.foreground;
        overlay.setAlphaF(isDown() ? 0.12f : 0.08f);
        p.fillPath(path, overlay);
    }
    QColor fg = enabled ? _style.foreground : QColor::fromRgba(colors::disabledWhite);
    const QImage& label = _labelImage(r, fg, devicePixelRatioF());
    p.drawImage(_labelAt, label);
    if (enabled && showsFocusRing(this)) {
        // A dark line inside a light one: it reads on a bright fill and on
        // the dark ground around it.
        p.save();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 0, 200), 2.0));
        const QRectF inner = r.adjusted(3, 3, -3, -3);
        p.drawRoundedRect(inner, inner.height() / 2, inner.height() / 2);
        p.restore();
        paintFocusRing(p, r.adjusted(1, 1, -1, -1), (r.height() - 2) / 2);
    }
}

void RaisedButton::keyPressEvent(QKeyEvent* event)
{
    if (clickOnReturn(this, event))
        return;
    QAbstractButton::keyPressEvent(event);
}

void RaisedButton::focusInEvent(QFocusEvent* event)
{
    update();
    QAbstractButton::focusInEvent(event);
}

void RaisedButton::focusOutEvent(QFocusEvent* event)
{
    update();
    QAbstractButton::focusOutEvent(event);
}

void RaisedButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QAbstractButton::changeEvent(event);
}

} // namespace tevilo
