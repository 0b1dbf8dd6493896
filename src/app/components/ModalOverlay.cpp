#include "components/ModalOverlay.h"

#include "components/Animations.h"
#include "components/FocusRing.h"
#include "components/GlassContainer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tevilo {
namespace {
// The open layers in the order they opened; the last one of a window is on top.
QList<QPointer<ModalOverlay>>& openLayers()
{
    static QList<QPointer<ModalOverlay>> layers;
    return layers;
}

ModalOverlay* layerOf(QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (auto* layer = qobject_cast<ModalOverlay*>(w))
            return layer;
    return nullptr;
}
} // namespace

// Watches every key and focus change of the application: those that land in a
// window with an open layer but outside its topmost layer are turned back.
class ModalOverlay::KeyboardGuard : public QObject
{
public:
    static void ensureInstalled()
    {
        static KeyboardGuard* guard = nullptr;
        if (!guard && qApp) {
            guard = new KeyboardGuard(qApp);
            qApp->installEventFilter(guard);
        }
    }

protected:
    explicit KeyboardGuard(QObject* parent) : QObject(parent) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::KeyPress && type != QEvent::FocusIn) || !watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        ModalOverlay* top = ModalOverlay::topmost(w->window());
        if (!top || top == w || top->isAncestorOf(w))
            return false;
        if (type == QEvent::FocusIn) {
            // Not from inside the focus change itself.
            QPointer<ModalOverlay> layer(top);
            QMetaObject::invokeMethod(top, [layer] {
                if (layer && ModalOverlay::topmost(layer->window()) == layer)
                    layer->_takeFocus();
            }, Qt::QueuedConnection);
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            top->close();
        } else if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            top->focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
        } else {
            top->_takeFocus();
        }
        return true;
    }
};

ModalOverlay* ModalOverlay::topmost(const QWidget* window)
{
    const QList<QPointer<ModalOverlay>>& layers = openLayers();
    for (auto it = layers.crbegin(); it != layers.crend(); ++it) {
        ModalOverlay* layer = *it;
        if (layer && !layer->_closing && layer->isVisible() && layer->window() == window)
            return layer;
    }
    return nullptr;
}

ModalOverlay::~ModalOverlay()
{
    openLayers().removeAll(QPointer<ModalOverlay>(this));
    openLayers().removeAll(QPointer<ModalOverlay>());
}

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
        // The barrier darkens what a glass panel in the layer blurs.
        for (GlassContainer* glass : findChildren<GlassContainer*>())
            glass->invalidateBackdrop();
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
    KeyboardGuard::ensureInstalled();
    _focusBefore = QApplication::focusWidget();
    if (_focusBefore) {
        ModalOverlay* below = layerOf(_focusBefore);
        _returnRoot = below ? static_cast<QWidget*>(below) : _focusBefore->window();
        _returnPlace = focusPlaceWithin(_returnRoot);
    }
    setGeometry(host()->rect());
    show();
    raise();
    openLayers().append(this);
    layoutPanel();
    _presence->animateTo(1.0);
    _takeFocus();
}

void ModalOverlay::_takeFocus()
{
    QWidget* focused = QApplication::focusWidget();
    if (focused && (focused == this || isAncestorOf(focused)))
        return;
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
    openLayers().removeAll(QPointer<ModalOverlay>(this));
    hide();
    // Back to the opener; if it was rebuilt while the layer was open, to its
    // counterpart at the same place; else into the layer now on top.
    QWidget* back = _focusBefore && _focusBefore->isVisible() && _focusBefore->isEnabled() ? _focusBefore.data() : nullptr;
    if (!back && _returnRoot && _returnRoot->isVisible())
        back = focusableAt(_returnRoot, _returnPlace);
    ModalOverlay* top = topmost(window());
    if (back && top && !top->isAncestorOf(back))
        back = nullptr;
    if (back)
        back->setFocus(Qt::OtherFocusReason);
    else if (top)
        top->_takeFocus();
    Q_EMIT closed();
    deleteLater();
}

void ModalOverlay::paintEvent(QPaintEvent*)
{
    QColor barrier(0, 0, 0);
    barrier.setAlphaF(float(barrierAlpha * presence()));
    QPainter p(this);
    p.fillRect(rect(), barrier);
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
        // The layer itself takes the focus only while it has no control.
        if (w != this && isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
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
