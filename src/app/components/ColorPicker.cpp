/*
 * Keeps a colour as hue, saturation, value and alpha and shows it through a plane, two sliders, a
 * preview and a text readout. User input changes those fields and goes through _userChange(),
 * which has _sync() push them to the children and then emits colorChanged; setColor() converts a
 * colour into the same fields and calls _sync() alone. Geometry is separate: _placementFor() works
 * out the rectangles for a width, and both the size hints and _place() use it, so that the size
 * asked for and the layout agree. The window's shape picks between the two arrangements.
 */
#include "components/ColorPicker.h"

#include "components/ColorPickerBars.h"
#include "components/ColorPickerPlane.h"
#include "components/ColorPickerReadout.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tevilo {

using colorpicker::AlphaBar;
using colorpicker::fromHsv;
using colorpicker::HueBar;
using colorpicker::Plane;
using colorpicker::Selector;
using colorpicker::Values;

namespace {

constexpr int kControlsGap = 12;
constexpr int kSideGap = 20;
constexpr int kPreview = 36;
constexpr int kBarsGap = 8;     // between the preview and the bars, the selector and the values
constexpr int kValuesWidth = Values::kWidth;

// The picked colour in a circle, over a checkerboard where it is not opaque.
class Preview : public QWidget
{
public:
    QColor color;
    Preview() { setFixedSize(kPreview, kPreview); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath circle;
        // One pixel in from the edge, so that the widget's bounds do not cut the smoothed outline.
        circle.addEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
        p.save();
        p.setClipPath(circle);
        colorpicker::paintChecker(p, rect(), 6);
        p.fillPath(circle, color);
        // The clip has to go before the outline is drawn, or it would cut away the outer half of
        // the pen's width.
        p.restore();
        p.setPen(QPen(QColor(255, 255, 255, 60), 1.0));
        p.drawPath(circle);
    }
};

} // namespace

ColorPicker::ColorPicker(QWidget* parent)
    : QWidget(parent)
{
    auto* plane = new Plane;
    auto* preview = new Preview;
    auto* hue = new HueBar;
    auto* alpha = new AlphaBar;
    auto* selector = new Selector;
    auto* values = new Values;
    // _sync() casts several of these members back with static_cast, so they must point to the very
    // types made here.
    _plane = plane;
    _preview = preview;
    _hueSlider = hue;
    _alphaSlider = alpha;
    _selector = selector;
    _values = values;

    for (QWidget* w : std::initializer_list<QWidget*>{plane, preview, hue, alpha, selector, values})
        w->setParent(this);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);

    plane->onPick = [this](double s, double v) {
        _sat = s;
        _val = v;
        _userChange();
    };
    connect(hue, &Slider::valueChanged, this, [this](double h) {
        _hue = h;
        _userChange();
    });
    connect(alpha, &Slider::valueChanged, this, [this](double a) {
        _alpha = a;
        _userChange();
    });
    // The segment's index becomes the Readout value, and _sync() turns that back into an index, so
    // the segments must stand in the order of the enum.
    for (colorpicker::Segment* s : selector->segments)
        s->onChoose = [this](int i) { setReadout(Readout(i)); };
    _sync();
}

QColor ColorPicker::color() const
{
    // Worked out anew from the kept fields: the hue in degrees, the other three as fractions from
    // 0 to 1.
    return fromHsv(_hue, _sat, _val, _alpha);
}

void ColorPicker::setColor(QColor color)
{
    // Colours are compared at 8 bits a channel. A caller that hands back the colour it was just
    // told changes nothing, and the finer kept fields are not rounded.
    if (!color.isValid() || color.rgba() == this->color().rgba())
        return;
    float h = 0, s = 0, v = 0, a = 1;
    // getHsvF() gives the hue as a fraction of a turn, or -1 for a colour without one.
    color.toHsv().getHsvF(&h, &s, &v, &a);
    // A grey or a black has no hue of its own (and a black no saturation):
    // the plane keeps its hue, and for black its column too.
    if (h >= 0 && s > 0 && v > 0)
        _hue = double(h) * 360.0;
    // White arrives with s = 0 and v = 1, so the saturation drops to 0 and the hue stays. Black
    // arrives with v = 0, and only the value and the alpha are taken over.
    if (v > 0)
        _sat = s;
    _val = v;
    _alpha = a;
    _sync();
}

void ColorPicker::_userChange()
{
    // The children come first, so that a receiver of the signal sees a picker that already shows
    // the new colour.
    _sync();
    Q_EMIT colorChanged(color());
}

void ColorPicker::_sync()
{
    auto* plane = static_cast<Plane*>(_plane);
    plane->hue = _hue;
    plane->sat = _sat;
    plane->val = _val;
    plane->update();
    _hueSlider->setValue(_hue);
    _alphaSlider->setValue(_alpha);
    QColor opaque = color();
    opaque.setAlpha(255);
    static_cast<AlphaBar*>(_alphaSlider)->opaque = opaque;
    _alphaSlider->update();
    static_cast<Preview*>(_preview)->color = color();
    _preview->update();
    static_cast<Selector*>(_selector)->setCurrent(int(_readout));
    auto* values = static_cast<Values*>(_values);
    // Both lists follow _readout and hold four entries in the same order, so a caption belongs to
    // the value at its index.
    values->captions = readoutCaptions();
    values->values = readoutValues();
    values->update();
}

void ColorPicker::setLandscape(bool landscape)
{
    if (landscape == _landscape)
        return;
    _landscape = landscape;
    updateGeometry();
    // Whoever holds the picker hears of its new shape, also a holder that
    // watches only the picker itself.
    QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    // Done at once, since the width may stay as it is and then no resize event comes to place the
    // children.
    _place();
}

// Only calculates and moves nothing, so the hints can ask about widths the picker does not have.
// Below the minimum the clamps win, and the size returned is wider than the width asked about.
ColorPicker::Placement ColorPicker::_placementFor(int width) const
{
    Placement out;
    // The plane takes what the rest leaves, up to its full size.
    int side = 0;
    int s = 0;
    if (_landscape) {
        // The side column's minimum is set aside first and the plane gets the rest. Once the plane
        // has reached its full size, the side column takes what is left over, up to that same
        // size.
        s = std::clamp(width - kSideGap - sideMinWidth, planeMinSize, planeSize);
        side = std::clamp(width - kSideGap - s, sideMinWidth, planeSize);
    } else {
        s = std::clamp(width, planeMinSize, planeSize);
        // Stacked, the controls come out exactly as wide as the plane.
        side = std::max(s, std::min(width, planeSize));
    }
    out.plane = QRect(0, 0, s, s);
    const int x0 = _landscape ? s + kSideGap : 0;
    int y = _landscape ? 0 : s + kControlsGap;

    // Preview and the two bars beside it.
    const int hueH = _hueSlider->sizeHint().height();
    const int alphaH = _alphaSlider->sizeHint().height();
    // The taller part sets the row's height and the other is centred in it. Bars of 24 each make a
    // row of 48 with the preview 6 down; bars of 15 each leave the row at 36 and start 3 down.
    const int barsH = std::max(kPreview, hueH + alphaH);
    out.preview = QRect(x0, y + (barsH - kPreview) / 2, kPreview, kPreview);
    const int barsX = x0 + kPreview + kBarsGap;
    const int barsW = std::max(0, side - kPreview - kBarsGap);
    const int barsY = y + (barsH - hueH - alphaH) / 2;
    out.hue = QRect(barsX, barsY, barsW, hueH);
    out.alpha = QRect(barsX, barsY + hueH, barsW, alphaH);
    y += barsH + kControlsGap;

    // The selector and the values: one row when both fit, else two.
    const QSize sel = _selector->minimumSize();
    const int valuesH = _values->sizeHint().height();
    // In one row the values stretch from the selector to the column's end, which is at least
    // kValuesWidth by this test.
    if (side >= sel.width() + kBarsGap + kValuesWidth) {
        const int rowH = std::max(sel.height(), valuesH);
        out.selector = QRect(QPoint(x0, y + (rowH - sel.height()) / 2), sel);
        const int vx = x0 + sel.width() + kBarsGap;
        out.values = QRect(vx, y + (rowH - valuesH) / 2, x0 + side - vx, valuesH);
        y += rowH;
    } else {
        out.selector = QRect(QPoint(x0, y), sel);
        y += sel.height() + kBarsGap;
        out.values = QRect(x0, y, side, valuesH);
        y += valuesH;
    }
    // Side by side the plane may reach lower than the controls, so the larger counts; stacked, y
    // is already past the plane.
    out.size = QSize(x0 + side, std::max(y, s));
    return out;
}

void ColorPicker::_place()
{
    const Placement p = _placementFor(width());
    _plane->setGeometry(p.plane);
    _preview->setGeometry(p.preview);
    _hueSlider->setGeometry(p.hue);
    _alphaSlider->setGeometry(p.alpha);
    _selector->setGeometry(p.selector);
    _values->setGeometry(p.values);
}

QSize ColorPicker::sizeHint() const
{
    // The width at which the plane, and in landscape the side column too, reaches its full size.
    const int full = _landscape ? planeSize + kSideGap + planeSize : planeSize;
    return _placementFor(full).size;
}

QSize ColorPicker::minimumSizeHint() const
{
    // Side by side the two minimums add up with the gap; stacked they share one column, so the
    // wider one decides.
    const int least = _landscape ? planeMinSize + kSideGap + sideMinWidth : std::max(planeMinSize, sideMinWidth);
    return _placementFor(least).size;
}

int ColorPicker::heightForWidth(int width) const
{
    return _placementFor(width).size.height();
}

void ColorPicker::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    _place();
}

void ColorPicker::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The orientation follows the window the picker ended up in.
    QWidget* w = window();
    // The picker may be shown again inside another window. The filter then moves along, so that
    // resizes of the former one no longer count.
    if (w != _watchedWindow) {
        if (_watchedWindow)
            _watchedWindow->removeEventFilter(this);
        _watchedWindow = w;
        w->installEventFilter(this);
    }
    setLandscape(landscapeFor(this));
}

bool ColorPicker::eventFilter(QObject* watched, QEvent* event)
{
    // A widget already has its new size when its resize event is delivered, so the shape can be
    // read here.
    if (watched == _watchedWindow && event->type() == QEvent::Resize)
        setLandscape(landscapeFor(this));
    return QWidget::eventFilter(watched, event);
}

bool ColorPicker::landscapeFor(const QWidget* widget)
{
    const QWidget* w = widget ? widget->window() : nullptr;
    // A square window counts as portrait, and a null widget gives false.
    return w && w->width() > w->height();
}

void ColorPicker::setReadout(Readout readout)
{
    if (readout == _readout)
        return;
    // Only the text form changes; the colour stays, so _userChange() is left out.
    _readout = readout;
    _sync();
}

QStringList ColorPicker::readoutCaptions() const
{
    switch (_readout) {
    case Readout::Rgb:
        return {QStringLiteral("R"), QStringLiteral("G"), QStringLiteral("B"), QStringLiteral("A")};
    case Readout::Hsv:
        return {QStringLiteral("H"), QStringLiteral("S"), QStringLiteral("V"), QStringLiteral("A")};
    case Readout::Hsl:
        break;
    }
    return {QStringLiteral("H"), QStringLiteral("S"), QStringLiteral("L"), QStringLiteral("A")};
}

QStringList ColorPicker::readoutValues() const
{
    auto percent = [](double f) { return QStringLiteral("%1%").arg(std::lround(f * 100.0)); };
    // A hue of 360 is the same as 0 and is shown as 0.
    const QString degrees = QStringLiteral("%1\u00B0").arg(std::lround(std::fmod(_hue, 360.0)));
    const QColor c = color();
    switch (_readout) {
    case Readout::Rgb:
        return {QString::number(c.red()), QString::number(c.green()), QString::number(c.blue()),
                QString::number(c.alpha())};
    case Readout::Hsv:
        return {degrees, percent(_sat), percent(_val), percent(_alpha)};
    case Readout::Hsl:
        break;
    }
    // HSL from the kept HSV, so that the hue is the plane's even for greys.
    const double l = _val * (1.0 - _sat / 2.0);
    // At a lightness of 0 or 1 the divisor would be zero, so the saturation is given as 0. A
    // saturation of 0.5 at value 0.8 gives l = 0.8 * 0.75 = 0.6 and sl = 0.2 / 0.4 = 0.5, shown as
    // 50% and 60%.
    const double sl = (l <= 0.0 || l >= 1.0) ? 0.0 : (_val - l) / std::min(l, 1.0 - l);
    return {degrees, percent(sl), percent(l), percent(_alpha)};
}

} // namespace tevilo
