#include "ModalOverlay.h"

#include "Animations.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tevilo {

ModalOverlay::ModalOverlay(QWidget* host, int animationMs)
    : QWidget(host)
    , _presence(new AnimatedValue(animationMs, 0.0, this))
{
    Q_ASSERT(host);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_NoMousePropagation);
    hide();
    host->installEventFilter(this);
    connect(_presence, &AnimatedValue::changed, this, [this] {
        layoutPanel();
        update();
    });
    connect(_presence, &AnimatedValue::finished, this, [this] {
        if (_closing)
            _finish();
    });
}

double ModalOverlay::presence() const
{
    return _presence->value();
}

void ModalOverlay::present()
{
    _focusBefore = QApplication::focusWidget();
    setGeometry(host()->rect());
    show();
    raise();
    layoutPanel();
    _presence->animateTo(1.0);
    // The keyboard moves into the layer: its first control, or the layer
    // itself so that Escape works at once.
    setFocus(Qt::OtherFocusReason);
    focusNextPrevChild(true);
}

void ModalOverlay::close()
{
    if (_closing)
        return;
    _closing = true;
    _presence->animateTo(0.0);
    if (!_presence->isRunning())
        _finish();
}

void ModalOverlay::_finish()
{
    hide();
    if (_focusBefore)
        _focusBefore->setFocus(Qt::OtherFocusReason);
    Q_EMIT closed();
    deleteLater();
}

void ModalOverlay::paintEvent(QPaintEvent*)
{
    QColor barrier(0, 0, 0);
    barrier.setAlphaF(float(barrierAlpha * presence()));
    QPainter(this).fillRect(rect(), barrier);
}

void ModalOverlay::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || _closing)
        return;
    if (panel()->geometry().contains(event->position().toPoint())) {
        _panelPressed = true;
        panelPress(event);
    } else {
        _barrierPressed = true;
    }
}

void ModalOverlay::mouseMoveEvent(QMouseEvent* event)
{
    if (_panelPressed)
        panelMove(event);
}

void ModalOverlay::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (_panelPressed) {
        _panelPressed = false;
        panelRelease(event);
        return;
    }
    const bool tap = _barrierPressed && !panel()->geometry().contains(event->position().toPoint());
    _barrierPressed = false;
    if (tap)
        close();
}

void ModalOverlay::wheelEvent(QWheelEvent* event)
{
    // Nothing behind the barrier scrolls.
    event->accept();
}

void ModalOverlay::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // Keys meant for the host stop here: the layer is modal.
    event->accept();
}

void ModalOverlay::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutPanel();
}

bool ModalOverlay::focusNextPrevChild(bool next)
{
    // Tab cycles through the layer's own controls and never reaches the
    // host's, which the barrier covers.
    QWidget* start = QApplication::focusWidget();
    if (!start || !isAncestorOf(start))
        start = this;
    QWidget* w = start;
    for (int guard = 0; guard < 10000; ++guard) {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == start)
            break;
        if (isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
            && !w->focusProxy()) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

bool ModalOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == host() && event->type() == QEvent::Resize)
        setGeometry(host()->rect());
    return QWidget::eventFilter(watched, event);
}

} // namespace tevilo
