#include "components/ColorPicker.h"

#include "components/FocusRing.h"
#include "components/Slider.h"
#include "theme/Theme.h"
#include "theme/ThemeColors.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>

namespace tevilo {
namespace {

constexpr double kPlaneThumb = 8.0;
constexpr int kControlsGap = 12;
constexpr int kSideGap = 20;
constexpr int kPreview = 36;
constexpr int kBarsGap = 8;     // between the preview and the bars, the selector and the values
constexpr int kValuesWidth = 160;

QColor fromHsv(double hue, double s, double v, double a = 1.0)
{
    const double h = std::fmod(std::fmod(hue, 360.0) + 360.0, 360.0) / 360.0;
    return QColor::fromHsvF(float(h), float(std::clamp(s, 0.0, 1.0)), float(std::clamp(v, 0.0, 1.0)),
                            float(std::clamp(a, 0.0, 1.0)))
        .toRgb();
}

void paintChecker(QPainter& p, const QRectF& r, double cell)
{
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.fillRect(r, QColor(0xCC, 0xCC, 0xCC));
    for (int row = 0; row * cell < r.height(); ++row)
        for (int col = row % 2; col * cell < r.width(); col += 2)
            p.fillRect(QRectF(r.left() + col * cell, r.top() + row * cell, cell, cell), QColor(0x88, 0x88, 0x88));
    p.restore();
}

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

// The drawn parts of the picker carry class names of their own, by which
// assistive technology is told what they are.
namespace colorpicker {

// --- the saturation–value plane ------------------------------------------

class Plane : public QWidget
{
    Q_OBJECT
public:
    std::function<void(double s, double v)> onPick;
    double hue = 0.0, sat = 0.0, val = 0.0;

    Plane()
    {
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::CrossCursor);
        setAccessibleName(QStringLiteral("Saturation and brightness"));
    }

protected:
    void paintEvent(QPaintEvent*) override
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
        p.fillRect(r, down);
        p.setRenderHint(QPainter::Antialiasing);
        paintRingThumb(p, QPointF(sat * r.width(), (1.0 - val) * r.height()), kPlaneThumb);
        if (showsFocusRing(this)) {
            p.setPen(QPen(focusRingColor(), 2.0));
            p.drawRect(r.adjusted(1, 1, -1, -1));
        }
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton)
            return e->ignore();
        pickAt(e->position());
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (e->buttons() & Qt::LeftButton)
            pickAt(e->position());
    }
    void keyPressEvent(QKeyEvent* e) override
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
        request(s, v);
    }
    void focusInEvent(QFocusEvent* e) override { update(); QWidget::focusInEvent(e); }
    void focusOutEvent(QFocusEvent* e) override { update(); QWidget::focusOutEvent(e); }

private:
    void pickAt(QPointF at) { request(at.x() / width(), 1.0 - at.y() / height()); }
    void request(double s, double v)
    {
        s = std::clamp(s, 0.0, 1.0);
        v = std::clamp(v, 0.0, 1.0);
        if ((s != sat || v != val) && onPick)
            onPick(s, v);
    }
};

} // namespace colorpicker

namespace {

// --- the hue and opacity bars ----------------------------------------------

Slider::Style barStyle()
{
    // The thumbs stay white whatever the colour: a thumb in the picked colour
    // would vanish on its own part of the bar.
    return {Qt::white, Qt::white, Qt::white, 9.0, 12.0};
}

class HueBar : public Slider
{
public:
    HueBar() : Slider(QStringLiteral("Hue"), barStyle())
    {
        setRange(0.0, 360.0);
        setKeySteps(1.0, 15.0);
    }

protected:
    void paintTrack(QPainter& p, const QRectF& track, double) override
    {
        QLinearGradient g(track.topLeft(), track.topRight());
        for (int i = 0; i <= 6; ++i)
            g.setColorAt(i / 6.0, fromHsv(i * 60.0, 1.0, 1.0));
        QPainterPath path;
        path.addRoundedRect(track, track.height() / 2, track.height() / 2);
        p.fillPath(path, g);
    }
};

class AlphaBar : public Slider
{
public:
    QColor opaque = Qt::white;

    AlphaBar() : Slider(QStringLiteral("Opacity"), barStyle())
    {
        setRange(0.0, 1.0);
    }

protected:
    void paintTrack(QPainter& p, const QRectF& track, double) override
    {
        QPainterPath path;
        path.addRoundedRect(track, track.height() / 2, track.height() / 2);
        p.save();
        p.setClipPath(path);
        paintChecker(p, track, track.height() / 2);
        QColor clear = opaque;
        clear.setAlpha(0);
        QLinearGradient g(track.topLeft(), track.topRight());
        g.setColorAt(0.0, clear);
        g.setColorAt(1.0, opaque);
        p.fillRect(track, g);
        p.restore();
    }
};

// --- preview, read-out selector, read-out -------------------------------------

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
        circle.addEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
        p.save();
        p.setClipPath(circle);
        paintChecker(p, rect(), 6);
        p.fillPath(circle, color);
        p.restore();
        p.setPen(QPen(QColor(255, 255, 255, 60), 1.0));
        p.drawPath(circle);
    }
};

const char* const kModeNames[] = {"RGB", "HSV", "HSL"};

} // namespace

namespace colorpicker {

// One format of the segmented selector: a checkable button that shows the
// format the picker is in and asks for its own with a click.
class Segment : public QAbstractButton
{
    Q_OBJECT
public:
    std::function<void(int)> onChoose;
    int index = 0;

    explicit Segment(int i, QWidget* parent)
        : QAbstractButton(parent)
        , index(i)
    {
        setCheckable(true);
        setAutoExclusive(true);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(QLatin1String(kModeNames[i]));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF s = rect();
        const double rad = (height() - 1.0) / 2;
        if (isChecked()) {
            QPainterPath path;
            path.addRoundedRect(s.adjusted(2, 2, -2, -2), rad - 2, rad - 2);
            p.fillPath(path, QColor(255, 255, 255, 40));
        }
        p.setFont(Theme::instance().text(TextRole::LabelMedium).font());
        p.setPen(isChecked() ? QColor(Qt::white) : QColor::fromRgba(colors::mediumWhite));
        p.drawText(s, Qt::AlignCenter, QLatin1String(kModeNames[index]));
    }
    void nextCheckState() override
    {
        // The picker pushes the format it takes; a click only asks.
        if (onChoose)
            onChoose(index);
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        // Space and Return step on to the next format, the arrows to the
        // neighbouring one; the focus follows the chosen segment.
        if (e->key() == Qt::Key_Left && index > 0 && onChoose)
            onChoose(index - 1);
        else if (e->key() == Qt::Key_Right && index < 2 && onChoose)
            onChoose(index + 1);
        else if ((e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && onChoose)
            onChoose((index + 1) % 3);
        else
            QWidget::keyPressEvent(e);
    }
    void keyReleaseEvent(QKeyEvent* e) override { QWidget::keyReleaseEvent(e); }
    // The ring goes round the whole selector, which the selector draws.
    void focusInEvent(QFocusEvent* e) override
    {
        parentWidget()->update();
        QAbstractButton::focusInEvent(e);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        parentWidget()->update();
        QAbstractButton::focusOutEvent(e);
    }
};

// The segmented selector of the read-out's format: one tab stop, at the
// chosen segment.
class Selector : public QWidget
{
    Q_OBJECT
public:
    QList<Segment*> segments;

    Selector()
    {
        setAccessibleName(QStringLiteral("Colour value format"));
        setFixedSize(3 * kSegment, 28);
        for (int i = 0; i < 3; ++i) {
            auto* s = new Segment(i, this);
            s->setGeometry(i * kSegment, 0, kSegment, height());
            segments.append(s);
        }
        setFocusProxy(segments.first());
    }
    void setCurrent(int current)
    {
        for (Segment* s : segments) {
            s->setFocusPolicy(s->index == current ? Qt::StrongFocus : Qt::ClickFocus);
            s->setChecked(s->index == current);
        }
        setFocusProxy(segments[current]);
        // The focus follows the chosen segment, as the arrows move it.
        if (QWidget* f = focusWidget(); f && f != segments[current] && isAncestorOf(f))
            segments[current]->setFocus(Qt::OtherFocusReason);
    }
    static constexpr int kSegment = 44;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const double rad = r.height() / 2;
        p.setPen(QPen(QColor(255, 255, 255, 50), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r, rad, rad);
        const bool ringed = std::any_of(segments.begin(), segments.end(), [](const Segment* s) { return showsFocusRing(s); });
        if (ringed)
            paintFocusRing(p, r.adjusted(-1, -1, 1, 1), rad + 1);
    }
};

class Values : public QWidget
{
    Q_OBJECT
public:
    QStringList captions, values;
    Values() { setAccessibleName(QStringLiteral("Colour values")); }
    QSize sizeHint() const override { return {kValuesWidth, 36}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const int n = int(values.size());
        if (n == 0)
            return;
        const double w = double(width()) / n;
        const QFont cap = Theme::instance().text(TextRole::LabelSmall).font();
        const QFont val = Theme::instance().text(TextRole::BodyMedium).font();
        for (int i = 0; i < n; ++i) {
            const QRectF col(i * w, 0, w, height());
            p.setFont(cap);
            p.setPen(QColor::fromRgba(colors::mediumWhite));
            p.drawText(col.adjusted(0, 0, 0, -height() / 2.0), Qt::AlignHCenter | Qt::AlignBottom, captions.value(i));
            p.setFont(val);
            p.setPen(Qt::white);
            p.drawText(col.adjusted(0, height() / 2.0, 0, 0), Qt::AlignHCenter | Qt::AlignTop, values.value(i));
        }
    }
};

} // namespace colorpicker

using colorpicker::Plane;
using colorpicker::Selector;
using colorpicker::Values;

ColorPicker::ColorPicker(QWidget* parent)
    : QWidget(parent)
{
    auto* plane = new Plane;
    auto* preview = new Preview;
    auto* hue = new HueBar;
    auto* alpha = new AlphaBar;
    auto* selector = new Selector;
    auto* values = new Values;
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
    for (colorpicker::Segment* s : selector->segments)
        s->onChoose = [this](int i) { setReadout(Readout(i)); };
    _sync();
}

QColor ColorPicker::color() const
{
    return fromHsv(_hue, _sat, _val, _alpha);
}

void ColorPicker::setColor(QColor color)
{
    if (!color.isValid() || color.rgba() == this->color().rgba())
        return;
    float h = 0, s = 0, v = 0, a = 1;
    color.toHsv().getHsvF(&h, &s, &v, &a);
    // A grey or a black has no hue of its own (and a black no saturation):
    // the plane keeps its hue, and for black its column too.
    if (h >= 0 && s > 0 && v > 0)
        _hue = double(h) * 360.0;
    if (v > 0)
        _sat = s;
    _val = v;
    _alpha = a;
    _sync();
}

void ColorPicker::_userChange()
{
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
    _place();
}

ColorPicker::Placement ColorPicker::_placementFor(int width) const
{
    Placement out;
    // The plane takes what the rest leaves, up to its full size.
    int side = 0;
    int s = 0;
    if (_landscape) {
        s = std::clamp(width - kSideGap - sideMinWidth, planeMinSize, planeSize);
        side = std::clamp(width - kSideGap - s, sideMinWidth, planeSize);
    } else {
        s = std::clamp(width, planeMinSize, planeSize);
        side = std::max(s, std::min(width, planeSize));
    }
    out.plane = QRect(0, 0, s, s);
    const int x0 = _landscape ? s + kSideGap : 0;
    int y = _landscape ? 0 : s + kControlsGap;

    // Preview and the two bars beside it.
    const int hueH = _hueSlider->sizeHint().height();
    const int alphaH = _alphaSlider->sizeHint().height();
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
    const int full = _landscape ? planeSize + kSideGap + planeSize : planeSize;
    return _placementFor(full).size;
}

QSize ColorPicker::minimumSizeHint() const
{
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
    if (watched == _watchedWindow && event->type() == QEvent::Resize)
        setLandscape(landscapeFor(this));
    return QWidget::eventFilter(watched, event);
}

bool ColorPicker::landscapeFor(const QWidget* widget)
{
    const QWidget* w = widget ? widget->window() : nullptr;
    return w && w->width() > w->height();
}

void ColorPicker::setReadout(Readout readout)
{
    if (readout == _readout)
        return;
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
    const double sl = (l <= 0.0 || l >= 1.0) ? 0.0 : (_val - l) / std::min(l, 1.0 - l);
    return {degrees, percent(sl), percent(l), percent(_alpha)};
}

} // namespace tevilo

#include "ColorPicker.moc"
