/*
 * Covers a parent widget while work goes on and draws the turning arc in its centre. The
 * constructor builds the card, sizes everything to the parent, shows itself and only then takes
 * the keyboard focus. From there events drive it: a filter on the parent refits it at each resize,
 * and hiding it gives the focus back. The spinner's animation starts and stops with its own show
 * and hide events, and each new value schedules a repaint that reads it.
 */
#include "screens/home/LoadingOverlay.h"

#include "components/Animations.h"
#include "components/GlassContainer.h"
#include "theme/FontLoader.h"
#include "theme/Theme.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace tevilo {

Spinner::Spinner(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(sizeHint());
    setAccessibleName(tr("Processing"));
    _turn.setStartValue(0.0);
    _turn.setEndValue(1.0);
    // One turn lasts 2666 ms and holds two pulses of the arc, 1333 ms each.
    _turn.setDuration(1333 * 2);
    _turn.setLoopCount(-1);
    connect(&_turn, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

void Spinner::showEvent(QShowEvent*)
{
    // With animations off the value stays at 0, so a still arc of 20 degrees is drawn.
    if (Animations::enabled())
        _turn.start();
}

void Spinner::hideEvent(QHideEvent*)
{
    _turn.stop();
}

void Spinner::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double t = _turn.currentValue().toDouble();
    // The arc grows and shrinks twice per turn while the whole turns.
    const double phase = std::fmod(t * 2.0, 1.0);
    // The sweep runs from 20 degrees up to 270 at phase 0.5 and back: t = 0.125 gives phase 0.25
    // and a sweep of 145.
    const double sweep = 20.0 + 250.0 * (phase < 0.5 ? phase * 2.0 : 2.0 - phase * 2.0);
    const double start = -t * 720.0 - phase * 270.0;
    QPen pen(Qt::white, 4.0);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    // The pen reaches 2 pixels to either side of the arc, so the inset of 4 keeps the stroke from
    // being cut at the widget's edge.
    const QRectF r = QRectF(rect()).adjusted(4, 4, -4, -4);
    // Qt counts angles in sixteenths of a degree, counterclockwise; the negative values turn the
    // arc clockwise.
    p.drawArc(r, int(start * 16), int(-sweep * 16));
}

LoadingOverlay::LoadingOverlay(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LoadingOverlay"));
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::StrongFocus);

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new Spinner, 0, Qt::AlignHCenter);
    column->addSpacing(20);
    auto* caption = new QLabel(tr("Processing..."));
    caption->setFont(FontLoader::font(QStringLiteral("Roboto Mono"), 700, 16));
    QPalette cp = caption->palette();
    cp.setColor(QPalette::WindowText, Qt::white);
    caption->setPalette(cp);
    caption->setAlignment(Qt::AlignCenter);
    column->addWidget(caption);

    GlassContainer::Params p;
    p.child = body;
    p.blur = 10.0;
    p.opacity = 0.2;
    p.color = QColor::fromRgba(Theme::instance().colors().surface);
    p.borderRadius = CornerRadii::all(20.0);
    p.padding = QMarginsF(40, 30, 40, 30);
    _card = new GlassContainer(p, this);
    fit();
    // The parent must not be null here, though fit() would allow it.
    parent->installEventFilter(this);
    raise();
    show();
    // Read before setFocus(), or the overlay would remember itself and have nowhere to return the
    // focus to.
    _focusBefore = window()->focusWidget();
    setFocus();
}

void LoadingOverlay::hideEvent(QHideEvent* event)
{
    // Hidden itself (not with its window): the focus is still here (the
    // overlay keeps Tab to itself, so hiding moves it nowhere) and goes back
    // where it was, unless something else took it meanwhile or the widget
    // can no longer take it.
    const QWidget* now = window()->focusWidget();
    // A widget deleted in the meantime has left the QPointer null, which ends the test before it
    // is used.
    if (isHidden() && (now == this || isAncestorOf(now)) && _focusBefore && _focusBefore != this
        && !isAncestorOf(_focusBefore) && _focusBefore->isVisible() && _focusBefore->isEnabled())
        _focusBefore->setFocus(Qt::OtherFocusReason);
    QWidget::hideEvent(event);
}

void LoadingOverlay::fit()
{
    if (QWidget* p = parentWidget())
        setGeometry(p->rect());
    const QSize s = _card->sizeHint();
    // No layout places the card, so it is centred by hand: 200 wide in 800 starts at x = 300. In a
    // parent smaller than the card the offsets turn negative and it overhangs evenly.
    _card->setGeometry((width() - s.width()) / 2, (height() - s.height()) / 2, s.width(), s.height());
}

bool LoadingOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        fit();
    // The resize is only observed, and the parent still handles it.
    return QWidget::eventFilter(watched, event);
}

void LoadingOverlay::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 179));
}

// Nothing beneath the overlay can be pressed, scrolled or typed into.
void LoadingOverlay::mousePressEvent(QMouseEvent* event) { event->accept(); }
void LoadingOverlay::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void LoadingOverlay::wheelEvent(QWheelEvent* event) { event->accept(); }
// WA_NoMousePropagation does not cover keys; left unaccepted, one would travel on to the parent.
void LoadingOverlay::keyPressEvent(QKeyEvent* event) { event->accept(); }

} // namespace tevilo
