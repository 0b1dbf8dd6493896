/*
 * A push button drawn as a pill, with spare room under it for its shadow. body() gives the pill's
 * rectangle, which painting and hit testing share, so what is seen is also what can be pressed.
 * event() keeps _hovered in step with the pill, and paintEvent() turns the pressed and hovered
 * states into an overlay and a shadow depth. The shadow and the filled pill are kept in an image,
 * while the label and focus ring are drawn afresh on top.
 */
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
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
}

// The shadow of an elevation reaches below and around the button; the widget
// keeps that much room so the shadow is never cut.
static int shadowRoomFor(double elevation)
{
    // Rounded up to whole pixels: an elevation of 2.0 gives 2.4 and so 3. The factor equals the
    // hover factor in paintEvent().
    return int(std::ceil(elevation * 1.2));
}

int RaisedButton::shadowRoom() const
{
    return shadowRoomFor(_style.elevation);
}

// The room is taken from the bottom edge alone; the pill spans the full width of the widget.
QRectF RaisedButton::body() const
{
    const int m = shadowRoomFor(_style.elevation);
    return QRectF(rect()).adjusted(0, 0, 0, -m);
}

QSize RaisedButton::sizeHint() const
{
    const QFontMetricsF fm(_style.font);
    const int h = std::max(_style.minHeight, int(std::ceil(fm.height())));
    // With the default padding and elevation, a label 50.3 wide in a font lower than 40 asks for
    // 51 + 48 = 99 by 40 + 3 = 43.
    return {int(std::ceil(fm.horizontalAdvance(text()))) + 2 * _style.padH, h + shadowRoomFor(_style.elevation)};
}

QSize RaisedButton::minimumSizeHint() const
{
    // The width may shrink below what the label needs, but the height may not, as the pill and its
    // shadow room depend on it.
    return {64, sizeHint().height()};
}

void RaisedButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = body();
    const double radius = r.height() / 2;
    const bool enabled = isEnabled();
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    // Shared by both branches below, so the pill looks the same whether it goes into the image or
    // straight onto the widget.
    const auto paintBody = [&](QPainter& on) {
        on.fillPath(path, enabled ? _style.background : QColor(255, 255, 255, 31));
        if (enabled && (isDown() || _hovered)) {
            QColor overlay = _style.foreground;
            overlay.setAlphaF(isDown() ? 0.12f : 0.08f);
            on.fillPath(path, overlay);
        }
    };
    if (enabled && _style.elevation > 0) {
        // An elevation of 2.0 becomes 1.2 when pressed and 2.4 when hovered; pressed wins over
        // hovered.
        const double e = (isDown() ? _style.elevation * 0.6 : _hovered ? _style.elevation * 1.2 : _style.elevation);
        // The soft shadow is many antialiased rings, and the body over it a
        // large antialiased shape: both are drawn once per size, pixel ratio
        // and elevation (which follows the press and the hover) and then
        // copied.
        const qreal dpr = devicePixelRatioF();
        // The overlay is baked into the image as well. It needs no key of its own, since rest,
        // hover and press each give a different e. A new input to paintBody() that can change
        // during the button's life would have to be added to this test.
        if (_raised.size() != size() * dpr || _raised.devicePixelRatio() != dpr || _raisedElevation != e) {
            _raised = QImage(size() * dpr, QImage::Format_ARGB32_Premultiplied);
            _raised.setDevicePixelRatio(dpr);
            _raised.fill(Qt::transparent);
            QPainter sp(&_raised);
            sp.setRenderHint(QPainter::Antialiasing);
            // The shadow is shifted down by about a third of its blur, so more of it shows below
            // the pill than above.
            paintBoxShadow(sp, r.translated(0, e * 0.35), radius, e, QColor(0, 0, 0, 110));
            paintBody(sp);
            _raisedElevation = e;
        }
        p.drawImage(QPointF(0, 0), _raised);
    } else {
        paintBody(p);
    }
    p.setPen(enabled ? _style.foreground : QColor::fromRgba(colors::disabledWhite));
    p.setFont(_style.font);
    p.drawText(r, Qt::AlignCenter, text());
    if (enabled && showsFocusRing(this)) {
        // A dark line inside a light one: it reads on a bright fill and on
        // the dark ground around it.
        p.save();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 0, 200), 2.0));
        const QRectF inner = r.adjusted(3, 3, -3, -3);
        p.drawRoundedRect(inner, inner.height() / 2, inner.height() / 2);
        p.restore();
        // The radius follows the inset: a pixel off the top and bottom leaves a height of
        // r.height() - 2, and half of that keeps the ends round.
        paintFocusRing(p, r.adjusted(1, 1, -1, -1), (r.height() - 2) / 2);
    }
}

bool RaisedButton::hitButton(const QPoint& pos) const
{
    QPainterPath pill;
    const QRectF r = body();
    pill.addRoundedRect(r, r.height() / 2, r.height() / 2);
    // Tests the centre of the pixel instead of its top left corner, so both ends of the pill are
    // treated alike.
    return pill.contains(QPointF(pos) + QPointF(0.5, 0.5));
}

bool RaisedButton::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave: {
        // A leave event always counts as outside; for the other two the position decides, as the
        // pointer can be over the widget yet beside the pill.
        const bool over = event->type() != QEvent::HoverLeave
            && hitButton(static_cast<QHoverEvent*>(event)->position().toPoint());
        // Hover moves come in a stream; the cursor and the repaint are touched only when the
        // pointer crosses the pill's outline.
        if (over != _hovered) {
            _hovered = over;
            // The hand over the pill alone, as the presses.
            if (over)
                setCursor(Qt::PointingHandCursor);
            else
                unsetCursor();
            update();
        }
        break;
    }
    default:
        break;
    }
    // The base class gets the event in every case, so its own handling of hover and all other
    // events goes on.
    return QAbstractButton::event(event);
}

void RaisedButton::keyPressEvent(QKeyEvent* event)
{
    // A true result means the key has been dealt with, so the base class must not see it as well.
    if (clickOnReturn(this, event))
        return;
    QAbstractButton::keyPressEvent(event);
}

void RaisedButton::focusInEvent(QFocusEvent* event)
{
    // The focus ring comes and goes with the focus, so both focus handlers ask for a repaint.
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
