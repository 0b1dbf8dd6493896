/*
 * Decides when focus rings show, paints them, and carries focus across rebuilt content. An event
 * filter on the application records whether a key or a pointer press came last, and the ring
 * queries read that flag. The focus-place functions share one list of focusable widgets, so an
 * index taken from the old content can be looked up in the new.
 */
#include "components/FocusRing.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

namespace tevilo {

QColor focusRingColor()
{
    return QColor(255, 255, 255, 190);
}

namespace {
// Follows the last input: keys turn the rings on, pointer presses off. The
// control with the focus repaints when that changes.
class InputModeWatch : public QObject
{
public:
    static InputModeWatch* instance()
    {
        static InputModeWatch* watch = nullptr;
        // The filter is installed on the first query, and until then no input is tracked. Without
        // an application nothing is stored, so a later call tries again and callers must accept
        // null.
        if (!watch && qApp) {
            watch = new InputModeWatch(qApp);
            qApp->installEventFilter(watch);
        }
        return watch;
    }
    bool keyboard = false;

protected:
    explicit InputModeWatch(QObject* parent) : QObject(parent) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // A modifier pressed alone leaves the mode as it was, so holding Ctrl for a click does
            // not flash the ring.
            const bool modifierOnly = key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt
                                   || key == Qt::Key_Meta || key == Qt::Key_AltGr;
            if (!modifierOnly)
                set(true);
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
            set(false);
            break;
        default:
            break;
        }
        // Returning false lets every event go on to its target; the filter only watches.
        return false;
    }

private:
    void set(bool on)
    {
        if (on == keyboard)
            return;
        keyboard = on;
        // Only the focused widget can show a ring, so it alone repaints. A scroll area draws its
        // content in its viewport, which needs its own update.
        if (QWidget* w = QApplication::focusWidget()) {
            w->update();
            if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
                area->viewport()->update();
        }
    }
};
} // namespace

bool keyboardFocusVisible()
{
    InputModeWatch* watch = InputModeWatch::instance();
    return watch && watch->keyboard;
}

bool showsFocusRing(const QWidget* widget)
{
    return widget && widget->hasFocus() && keyboardFocusVisible();
}

void paintFocusRing(QPainter& p, const QRectF& rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    paintFocusRing(p, path);
}

void paintFocusRing(QPainter& p, const QPainterPath& shape)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // The pen is centred on the path, so one pixel falls on each side; callers inset the shape by
    // 1 to keep the ring whole.
    p.setPen(QPen(focusRingColor(), 2.0));
    p.drawPath(shape);
    p.restore();
}

namespace {
// The order follows the widget tree, not the tab chain. Visibility is judged relative to root, so
// content whose root is not shown yet still counts.
QList<QWidget*> focusables(const QWidget* root)
{
    QList<QWidget*> out;
    const auto children = root->findChildren<QWidget*>();
    for (QWidget* w : children)
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(root))
            out.append(w);
    return out;
}
} // namespace

// Gives -1 when the focus is outside root, on root itself, or on a widget the filter leaves out.
int focusPlaceWithin(const QWidget* root)
{
    const QWidget* focused = QApplication::focusWidget();
    if (!root || !focused || !root->isAncestorOf(focused))
        return -1;
    return int(focusables(root).indexOf(const_cast<QWidget*>(focused)));
}

QWidget* focusableAt(QWidget* root, int place)
{
    if (!root || place < 0)
        return nullptr;
    // If the new content has fewer focusable widgets than the place asks for, the result is null
    // and restoreFocusPlace() leaves the focus alone.
    const QList<QWidget*> list = focusables(root);
    return place < list.size() ? list[place] : nullptr;
}

void restoreFocusPlace(QWidget* root, int place)
{
    if (QWidget* w = focusableAt(root, place))
        w->setFocus(Qt::OtherFocusReason);
}

} // namespace tevilo
