/*
 * Draws a cross glyph at an opacity set from outside and keeps keyboard focus in step with it:
 * setOpacity() stores the value, adjusts the focus policy and asks for the repaint in which
 * paintEvent() uses it.
 */
#include "screens/reader/CloseButton.h"

#include "components/ButtonKeys.h"
#include "components/FocusRing.h"
#include "screens/reader/ReaderStyle.h"
#include "theme/FontLoader.h"

#include <QKeyEvent>
#include <QPainter>

namespace tevilo {

CloseButton::CloseButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setAccessibleName(tr("Close controls"));
    setCursor(Qt::PointingHandCursor);
    // Out of the Tab order until it shows.
    setFocusPolicy(Qt::NoFocus);
    const int side = readerstyle::closeIconSize + 2 * readerstyle::closeTouchPadding;
    setFixedSize(side, side);
}

void CloseButton::setOpacity(double opacity)
{
    if (opacity != _opacity) {
        _opacity = opacity;
        setFocusPolicy(opacity > 0.0 ? Qt::StrongFocus : Qt::NoFocus);
        // NoFocus does not take away focus already held, so it is dropped here; otherwise keys
        // would still reach the invisible button.
        if (opacity <= 0.0 && hasFocus())
            clearFocus();
        update();
    }
}

void CloseButton::keyPressEvent(QKeyEvent* event)
{
    if (clickOnReturn(this, event))
        return;
    QAbstractButton::keyPressEvent(event);
}

void CloseButton::paintEvent(QPaintEvent*)
{
    if (_opacity <= 0.0)
        return;
    QPainter p(this);
    p.setOpacity(_opacity);
    p.setPen(Qt::white);
    p.setFont(FontLoader::iconFont(readerstyle::closeIconSize));
    p.drawText(rect(), Qt::AlignCenter, QString(QChar(icons::close)));
    if (showsFocusRing(this)) {
        // The ring is drawn fully opaque even while the cross is still fading.
        p.setOpacity(1.0);
        paintFocusRing(p, QRectF(rect()).adjusted(2, 2, -2, -2), (std::min(width(), height()) - 4) / 2.0);
    }
}

} // namespace tevilo
