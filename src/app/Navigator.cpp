/*
 * Keeps the screens in a list with the root at index 0 and animates screens as they come and go. A
 * push appends at once and fades the screen in; a removal takes it off the list at once, while the
 * widget lives on until its fade out ends. Both run through place(), whose opacity effect also
 * marks a screen as still moving.
 */
#include "Navigator.h"

#include "components/Animations.h"

#include <QGraphicsOpacityEffect>
#include <QResizeEvent>

#include <cmath>

namespace tevilo {

Navigator::Navigator(QWidget* parent)
    : QWidget(parent)
{
}

// The search starts at the parent, so a navigator passed in finds the one around it, not itself.
Navigator* Navigator::of(const QWidget* w)
{
    for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget()) {
        if (auto* nav = qobject_cast<Navigator*>(p))
            return nav;
    }
    return nullptr;
}

void Navigator::setRoot(QWidget* screen)
{
    screen->setParent(this);
    _stack.prepend(screen);
    screen->setGeometry(rect());
    screen->show();
    Q_EMIT stackChanged();
}

QWidget* Navigator::top() const
{
    // Entries are weak pointers: a screen deleted elsewhere leaves a null behind, which is
    // skipped.
    for (auto it = _stack.crbegin(); it != _stack.crend(); ++it) {
        if (*it)
            return *it;
    }
    return nullptr;
}

bool Navigator::isShown(const QWidget* screen) const
{
    // Without the null check, a null argument would match the entry of a deleted screen.
    return screen && _stack.contains(const_cast<QWidget*>(screen));
}

void Navigator::place(QWidget* screen, double t)
{
    // t = 1 shown in place; t = 0 transparent and lowered by a twelfth of
    // the height, from where the page rises as it fades in.
    const int dy = int(std::lround((1.0 - t) * height() / 12.0));
    // In a navigator 600 high the screen is 50 pixels low at t = 0 and 25 at t = 0.5.
    screen->setGeometry(rect().translated(0, dy));
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(screen->graphicsEffect());
    if (t >= 1.0) {
        // Dropping the effect tells resizeEvent() that the screen is at rest.
        if (effect)
            screen->setGraphicsEffect(nullptr);
        return;
    }
    if (!effect) {
        effect = new QGraphicsOpacityEffect(screen);
        screen->setGraphicsEffect(effect);
    }
    effect->setOpacity(t);
}

void Navigator::push(QWidget* screen)
{
    // Read before the append, after which top() would be the new screen.
    QWidget* below = top();
    screen->setParent(this);
    _stack.append(screen);
    screen->raise();
    // Placed before it shows, so that it is laid out once, at its size.
    place(screen, 0.0);
    screen->show();
    auto* anim = new AnimatedValue(transitionMs, 0.0, screen);
    QPointer<QWidget> guard(screen);
    QPointer<QWidget> under(below);
    connect(anim, &AnimatedValue::changed, screen, [this, screen](double t) { place(screen, t); });
    connect(anim, &AnimatedValue::finished, screen, [anim, under] {
        // The screen below is hidden once covered, so it costs nothing to paint.
        if (under)
            under->hide();
        anim->deleteLater();
    });
    screen->setFocus();
    anim->animateTo(1.0);
    // With animations off, animateTo() jumps and emits no `finished`, so the end of the transition
    // is done here.
    if (!Animations::enabled()) {
        place(screen, 1.0);
        if (under)
            under->hide();
        anim->deleteLater();
    }
    Q_EMIT stackChanged();
}

void Navigator::pop()
{
    if (_stack.size() > 1)
        remove(_stack.last());
}

void Navigator::remove(QWidget* screen)
{
    const qsizetype i = _stack.indexOf(screen);
    // Covers the root (0) and a screen not in the stack (-1), such as one already fading out.
    if (i <= 0)
        return;
    const bool wasTop = i == _stack.size() - 1;
    _stack.removeAt(i);
    if (wasTop) {
        if (QWidget* below = top()) {
            below->setGeometry(rect());
            below->show();
            below->setFocus();
        }
    }
    Q_EMIT stackChanged();
    if (!Animations::enabled() || !wasTop) {
        screen->hide();
        screen->deleteLater();
        return;
    }
    auto* anim = new AnimatedValue(transitionMs, 1.0, screen);
    connect(anim, &AnimatedValue::changed, screen, [this, screen](double t) { place(screen, t); });
    connect(anim, &AnimatedValue::finished, screen, [screen] {
        screen->hide();
        screen->deleteLater();
    });
    // Input goes to the screen below at once.
    screen->setAttribute(Qt::WA_TransparentForMouseEvents);
    anim->animateTo(0.0);
}

void Navigator::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (const auto& s : _stack) {
        // A screen in transition is left alone; its next place() step works from the new rect().
        if (s && !s->graphicsEffect())
            s->setGeometry(rect());
    }
}

} // namespace tevilo
