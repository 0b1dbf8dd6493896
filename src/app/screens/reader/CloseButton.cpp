#include "CloseButton.h"

#include "FontLoader.h"
#include "ReaderStyle.h"

#include <QPainter>

namespace tevilo {

CloseButton::CloseButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setAccessibleName(QStringLiteral("Close controls"));
    setCursor(Qt::PointingHandCursor);
    // The reading area takes no keys, and neither does its cross: it is a
    // pointer target only. The panel's own controls take the keyboard.
    setFocusPolicy(Qt::NoFocus);
    const int side = readerstyle::closeIconSize + 2 * readerstyle::closeTouchPadding;
    setFixedSize(side, side);
}

void CloseButton::setOpacity(double opacity)
{
    if (opacity != _opacity) {
        _opacity = opacity;
        update();
    }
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
}

} // namespace tevilo
