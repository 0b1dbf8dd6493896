/*
 * A horizontal slider that asks for changes instead of making them. Mouse and key input is turned
 * into a value and handed to _request(), which only emits valueChanged(); the thumb moves once the
 * receiver calls setValue(). trackRect() is the common geometry: valueAtX() maps a pointer
 * position to a value along it and xForValue() maps a value back for painting. Values are clamped
 * to the range on their way in and on their way out.
 */
#include "components/Slider.h"

#include "components/FocusRing.h"
#include "components/Shadow.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tevilo {
namespace {
// Room beside the thumb for its hover halo and the focus ring, so neither is
// cut at the ends of the track.
constexpr double kHaloGrow = 6.0;
constexpr int kMinHeight = 32;
} // namespace

Slider::Style Slider::accentTrack(QColor accent, double thumbRadius)
{
    QColor inactive = accent;
    // Scales the accent's own alpha, so a half transparent accent gives 0.12 and not 0.24.
    inactive.setAlphaF(float(accent.alphaF() * 0.24));
    return {accent, inactive, Qt::white, thumbRadius, 4.0};
}

Slider::Style Slider::accentThumb(QColor accent)
{
    return {Qt::white, QColor(255, 255, 255, 26), accent, 6.0, 2.0};
}

Slider::Slider(const QString& name, const Style& style, QWidget* parent)
    : QWidget(parent)
    , _style(style)
{
    setAccessibleName(name);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // Makes Qt repaint the widget when the pointer enters or leaves, which the halo in
    // paintThumb() relies on.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void Slider::setSliderStyle(const Style& style)
{
    // Compared field by field: a field added to Style must be added here too, or a change to it
    // alone would be dropped.
    if (style.activeTrack == _style.activeTrack && style.inactiveTrack == _style.inactiveTrack
        && style.thumb == _style.thumb && style.thumbRadius == _style.thumbRadius
        && style.trackHeight == _style.trackHeight)
        return;
    _style = style;
    updateGeometry();
    update();
}

void Slider::setRange(double minimum, double maximum)
{
    if (minimum == _min && maximum == _max)
        return;
    _min = minimum;
    // A maximum below the minimum collapses the range: setRange(5, 2) leaves 5 to 5, and the value
    // becomes 5.
    _max = std::max(minimum, maximum);
    // The value may move here without valueChanged() being emitted, so a caller that mirrors it
    // has to read it again.
    _value = _clamp(_value);
    update();
}

// Emits nothing, so a receiver of valueChanged() can pass the value straight back without starting
// a loop.
void Slider::setValue(double value)
{
    value = _clamp(value);
    if (value == _value)
        return;
    _value = value;
    update();
}

void Slider::setKeySteps(double single, double page)
{
    _single = single;
    _page = page;
}

double Slider::_clamp(double v) const
{
    // std::clamp would let a NaN through, as every comparison with it is false, and it would then
    // spread into the thumb's position.
    if (std::isnan(v))
        return _min;
    // std::clamp requires the lower bound not to exceed the upper one, which the inner max
    // guarantees.
    return std::clamp(v, _min, std::max(_min, _max));
}

double Slider::_margin() const
{
    return _style.thumbRadius + kHaloGrow;
}

QRectF Slider::trackRect() const
{
    const double m = _margin();
    const double h = _style.trackHeight;
    // Inset at both ends so that the thumb's centre can reach either end with its halo still
    // inside the widget. A widget narrower than both margins gets a track of width 0, which
    // valueAtX() checks for before dividing.
    return QRectF(m, (height() - h) / 2.0, std::max(0.0, width() - 2 * m), h);
}

double Slider::valueAtX(double x) const
{
    const QRectF t = trackRect();
    if (t.width() <= 0 || _span() <= 0)
        return _min;
    // With a thumb radius of 6 the margin is 12, so a widget 220 wide has a track from 12 to 208.
    // A press at 110 gives 98 / 196 = 0.5, or 5 in a range of 0 to 10; positions beyond the track
    // give the nearest end.
    const double f = std::clamp((x - t.left()) / t.width(), 0.0, 1.0);
    // The ends are exact, not min + 1.0 * span, which may miss max by an ulp.
    if (f >= 1.0)
        return _max;
    return _min + f * _span();
}

double Slider::xForValue(double value) const
{
    const QRectF t = trackRect();
    // An empty range has no fraction to work out, so the thumb rests at the left end.
    const double f = _span() > 0 ? (_clamp(value) - _min) / _span() : 0.0;
    return t.left() + f * t.width();
}

QSize Slider::sizeHint() const
{
    return {200, minimumSizeHint().height()};
}

QSize Slider::minimumSizeHint() const
{
    // The halo has to fit in height too: a radius of 6 needs 24 and gets the minimum of 32, while
    // a radius of 14 needs 40 and gets it.
    const int h = std::max(kMinHeight, int(std::ceil(2 * _margin())));
    return {int(std::ceil(4 * _margin())), h};
}

// Leaves _value alone. Input that ends at the current value, such as a step up from the maximum,
// emits nothing.
void Slider::_request(double v)
{
    v = _clamp(v);
    if (v != _value)
        Q_EMIT valueChanged(v);
}

void Slider::paintTrack(QPainter& p, const QRectF& track, double thumbX)
{
    const double r = track.height() / 2.0;
    QPainterPath whole;
    whole.addRoundedRect(track, r, r);
    p.fillPath(whole, _style.inactiveTrack);
    QRectF active = track;
    // Ends at the thumb's centre, so its rounded right end is hidden under the thumb.
    active.setRight(thumbX);
    if (active.width() > 0) {
        QPainterPath path;
        path.addRoundedRect(active, r, r);
        p.fillPath(path, _style.activeTrack);
    }
}

void Slider::paintThumb(QPainter& p, QPointF centre)
{
    const double r = _style.thumbRadius;
    const QRectF disc(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    // The halo shows on hover, during a drag and with the keyboard focus ring, and is twice as
    // strong during a drag. It goes under the shadow and the disc.
    if (underMouse() || _dragging || showsFocusRing(this)) {
        QColor halo = _style.thumb;
        halo.setAlphaF(float(_dragging ? 0.24 : 0.12));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(centre, r + kHaloGrow, r + kHaloGrow);
    }
    paintBoxShadow(p, disc.translated(0, 0.5), r, 2.0, QColor(0, 0, 0, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(_style.thumb);
    p.drawEllipse(disc);
}

void Slider::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track = trackRect();
    const double x = xForValue(_value);
    paintTrack(p, track, x);
    const QPointF centre(x, height() / 2.0);
    paintThumb(p, centre);
    if (showsFocusRing(this)) {
        // The ring lies 4 pixels outside the thumb, within the 6 that the margin reserves.
        const double rr = _style.thumbRadius + 4.0;
        paintFocusRing(p, QRectF(centre.x() - rr, centre.y() - rr, 2 * rr, 2 * rr), rr);
    }
}

void Slider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        // An ignored press is passed on to the parent widget.
        event->ignore();
        return;
    }
    // A press anywhere on the widget starts a drag and asks for the value under the pointer at
    // once, not only a press on the thumb.
    _dragging = true;
    _request(valueAtX(event->position().x()));
    update();
}

void Slider::mouseMoveEvent(QMouseEvent* event)
{
    if (_dragging)
        _request(valueAtX(event->position().x()));
}

void Slider::mouseReleaseEvent(QMouseEvent* event)
{
    if (_dragging && event->button() == Qt::LeftButton) {
        // The release position counts as a last move. Other buttons let go during a drag do not
        // end it.
        _request(valueAtX(event->position().x()));
        _dragging = false;
        update();
    }
}

void Slider::keyPressEvent(QKeyEvent* event)
{
    // Steps not set above zero follow the range: 0 to 50 gives 0.5 for an arrow and 5 for a page.
    const double single = _single > 0 ? _single : _span() / 100.0;
    const double page = _page > 0 ? _page : _span() / 10.0;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
        // Counts from the current value, so if the receiver does not call setValue(), a repeated
        // key asks for the same value again. _request() clamps steps past either end.
        _request(_value + single);
        break;
    case Qt::Key_Left:
    case Qt::Key_Down:
        _request(_value - single);
        break;
    case Qt::Key_PageUp:
        _request(_value + page);
        break;
    case Qt::Key_PageDown:
        _request(_value - page);
        break;
    case Qt::Key_Home:
        _request(_min);
        break;
    case Qt::Key_End:
        _request(_max);
        break;
    default:
        // Keys without a meaning here go to the base class, so that they can still reach the
        // parent.
        QWidget::keyPressEvent(event);
    }
}

void Slider::wheelEvent(QWheelEvent* event)
{
    // A wheel over a slider in a scrolling panel scrolls the panel: moving
    // values by accident while scrolling past is worse than a lost gesture.
    event->ignore();
}

void Slider::focusInEvent(QFocusEvent* event)
{
    // The focus ring and the halo both depend on the focus, so gaining and losing it each need a
    // repaint.
    update();
    QWidget::focusInEvent(event);
}

void Slider::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

} // namespace tevilo
