/*
 * Draws an on/off switch and a titled row around one; both show just the state pushed in through
 * setChecked. A click ends in nextCheckState, which emits toggleRequested and changes nothing.
 * When the owner answers with setChecked, toggled sets the animated position moving, and its
 * changes schedule repaints. The switch's paintEvent derives the thumb's place, size and colours
 * from that one position. The row forwards its switch's requests, and a pair of connections keeps
 * the two checked states equal.
 */
#include "components/Switch.h"

#include "components/Animations.h"
#include "components/ButtonKeys.h"
#include "components/FocusRing.h"
#include "components/Shadow.h"
#include "theme/Theme.h"
#include "theme/ThemeColors.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tevilo {
namespace {
constexpr double kTrackW = 52.0;
constexpr double kTrackH = 32.0;
constexpr double kOutline = 2.0;
constexpr double kThumbOff = 16.0;
constexpr double kThumbOn = 24.0;
constexpr double kThumbPressed = 28.0;
constexpr double kHalo = 40.0;
constexpr int kRoomX = 4;   // the halo reaches 4 past the track's ends
// Above and below the track as well: half of 40 less half of 32 is 4.
constexpr int kRoomY = 4;

// The off look on dark glass: a faint track with a grey outline and thumb.
QColor offTrack() { return QColor(255, 255, 255, 18); }
QColor offOutline() { return QColor::fromRgba(Theme::instance().colors().outline); }
// On, the thumb is a deep shade of the on colour, as the design's "on
// primary" tone is of the primary.
QColor onThumb(QColor on)
{
    QColor c = colors::mix(on, Qt::black, 0.78);
    // The thumb stays opaque even when the on colour is translucent, so the track never shows
    // through it.
    c.setAlphaF(1.0f);
    return c;
}
} // namespace

Switch::Switch(const QString& name, QWidget* parent)
    : QAbstractButton(parent)
    , _onColor(QColor::fromRgba(Theme::instance().colors().primary))
    , _position(new AnimatedValue(animationMs, 0.0, this))
{
    setCheckable(true);
    setAccessibleName(name);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // Entering and leaving must cause a repaint, since the halo depends on underMouse().
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(_position, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
    // A switch being laid out for the first time takes its place at once.
    connect(this, &QAbstractButton::toggled, this, [this](bool on) { _position->animateTo(on ? 1.0 : 0.0, isVisible()); });
}

void Switch::setOnColor(QColor color)
{
    if (color == _onColor)
        return;
    _onColor = color;
    update();
}

QRectF Switch::trackRect() const
{
    // Centred in whatever size the widget has; at the hinted 60 × 40 the track starts at (4, 4).
    return QRectF((width() - kTrackW) / 2.0, (height() - kTrackH) / 2.0, kTrackW, kTrackH);
}

QSize Switch::sizeHint() const
{
    return {int(kTrackW) + 2 * kRoomX, int(kTrackH) + 2 * kRoomY};
}

void Switch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Runs from 0 (off) to 1 (on); during a slide it lies between them while isChecked() already
    // gives the new state.
    const double t = _position->value();
    const QRectF track = trackRect();
    const double r = track.height() / 2.0;

    QPainterPath trackPath;
    trackPath.addRoundedRect(track, r, r);
    p.fillPath(trackPath, colors::mix(offTrack(), _onColor, t));
    if (t < 1.0) {
        QColor outline = offOutline();
        outline.setAlphaF(float(outline.alphaF() * (1.0 - t)));
        p.setPen(QPen(outline, kOutline));
        p.setBrush(Qt::NoBrush);
        // A pen straddles its path, so the path moves in by half the width: the 2 wide outline
        // stays inside the track, and the radius drops from 16 to 15 to match.
        const double in = kOutline / 2.0;
        p.drawRoundedRect(track.adjusted(in, in, -in, -in), r - in, r - in);
    }

    // The centre stays one end radius away from either end: 16 into the track when off, 36 when
    // on, 26 halfway.
    const double cx = track.left() + r + t * (track.width() - 2 * r);
    const QPointF centre(cx, track.center().y());
    const bool pressed = isDown();
    if (underMouse() || pressed) {
        // The colour follows the checked state, not the position, so it changes at once when the
        // slide begins.
        QColor halo = isChecked() ? _onColor : QColor(Qt::white);
        halo.setAlphaF(float(halo.alphaF() * (pressed ? 0.12 : 0.08)));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(centre, kHalo / 2.0, kHalo / 2.0);
    }
    // A press overrides the growth from 16 to 24 with a fixed 28, in either state.
    const double d = pressed ? kThumbPressed : kThumbOff + t * (kThumbOn - kThumbOff);
    const QRectF thumb(cx - d / 2.0, centre.y() - d / 2.0, d, d);
    if (t > 0.0)
        paintBoxShadow(p, thumb.translated(0, 0.5), d / 2.0, 1.5, QColor(0, 0, 0, int(70 * t)));
    p.setPen(Qt::NoPen);
    p.setBrush(colors::mix(offOutline(), onThumb(_onColor), t));
    p.drawEllipse(thumb);

    if (showsFocusRing(this))
        paintFocusRing(p, track.adjusted(-2.5, -2.5, 2.5, 2.5), r + 2.5);
}

void Switch::keyPressEvent(QKeyEvent* event)
{
    if (clickOnReturn(this, event))
        return;
    // The base button class has its own use for arrow keys, moving the focus, so it gets the press
    // keys alone; QWidget ignores the others, which lets them travel to the parent.
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Select:
        QAbstractButton::keyPressEvent(event);
        break;
    default:
        // Arrows and the rest go on to the screen's own keys.
        QWidget::keyPressEvent(event);
    }
}

// Replaces the base class's step that flips a checkable button on a click; calling setChecked here
// would move the thumb before the owner had agreed.
void Switch::nextCheckState()
{
    // The switch shows what it is told: a click only asks.
    Q_EMIT toggleRequested(!isChecked());
}

// ---------------------------------------------------------------------------

namespace {
constexpr int kRowHeight = 40;
constexpr int kRowGap = 12;

QFont rowFont()
{
    return Theme::instance().text(TextRole::BodyMedium).font();
}
} // namespace

SwitchRow::SwitchRow(const QString& title, QWidget* parent)
    : QAbstractButton(parent)
    , _title(title)
    , _switch(new Switch(title, this))
{
    setCheckable(true);
    setAccessibleName(title);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(_switch, 0, Qt::AlignVCenter);
    // The row's own focus would only pass on to the switch; Tab lands there.
    setFocusProxy(_switch);
    connect(_switch, &Switch::toggleRequested, this, &SwitchRow::toggleRequested);
    // A push to either shows on both.
    connect(this, &QAbstractButton::toggled, _switch, &QAbstractButton::setChecked);
    // The two connections don't loop: toggled is emitted on a real change only, so the setChecked
    // that comes back finds its state already set and stops there.
    connect(_switch, &QAbstractButton::toggled, this, &QAbstractButton::setChecked);
}

void SwitchRow::setOnColor(QColor color)
{
    _switch->setOnColor(color);
}

QSize SwitchRow::sizeHint() const
{
    const QFontMetricsF fm(rowFont());
    // The text width is rounded up so that a fraction of a pixel doesn't elide the title: 100.2
    // gives 101 + 12 + 60 = 173.
    const int w = int(std::ceil(fm.horizontalAdvance(_title))) + kRowGap + _switch->sizeHint().width();
    return {w, std::max(kRowHeight, _switch->sizeHint().height())};
}

QSize SwitchRow::minimumSizeHint() const
{
    // Room for the switch and the gap alone, 72 wide; below the hinted width the title is elided.
    return {_switch->sizeHint().width() + kRowGap, sizeHint().height()};
}

void SwitchRow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(rowFont());
    p.setPen(Qt::white);
    // The title ends one gap before the switch; the width stops at 0 when the row is too narrow
    // for any text.
    const QRectF text(0, 0, std::max(0, _switch->x() - kRowGap), height());
    const QString shown = QFontMetrics(rowFont()).elidedText(_title, Qt::ElideRight, int(text.width()));
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, shown);
}

void SwitchRow::nextCheckState()
{
    Q_EMIT toggleRequested(!isChecked());
}

} // namespace tevilo
