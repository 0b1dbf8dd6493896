#pragma once

#include <QAbstractButton>
#include <QKeyEvent>

namespace tevilo {

// Return and Enter press a button as Space does: in a panel or on the start
// screen no default button owns them. A held key presses once. True when the
// key was one of them (and so is taken).
inline bool clickOnReturn(QAbstractButton* button, QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    if (!event->isAutoRepeat())
        button->click();
    return true;
}

} // namespace tevilo
