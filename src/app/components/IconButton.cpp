/*
 * Paints a round glyph button that stores no hover or press state: each paint asks Qt for it and
 * picks the circle's alpha to match. The setters for glyph and colour repaint only on a real
 * change, so an owner may push the same value repeatedly.
 */
#include "components/IconButton.h"

#include "components/ButtonKeys.h"
#include "components/FocusRing.h"
#include "theme/FontLoader.h"

#include <QKeyEvent>
#include <QPainter>

#include <cmath>

namespace tevilo {
namespace {
constexpr double kPadding = 8.0;
}

IconButton::IconButton(char16_t icon, double iconSize, QColor color, const QString& tooltip, QWidget* parent)
    : QAbstractButton(parent)
    , _icon(icon)
    , _iconSize(iconSize)
    , _color(color)
{
    setTooltip(tooltip);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Makes Qt repaint on enter and leave; paintEvent() needs that for its underMouse() circle to
    // come and go on time.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void IconButton::setIcon(char16_t icon)
{
    if (icon != _icon) {
        _icon = icon;
        update();
    }
}

void IconButton::setColor(QColor color)
{
    if (color != _color) {
        _color = color;
        update();
    }
}

void IconButton::setTooltip(const QString& tooltip)
{
    setToolTip(tooltip);
    setAccessibleName(tooltip);
}

QSize IconButton::sizeHint() const
{
    // An icon size of 24 gives 24 + 2 * 8 = 40; a fractional size rounds up, so the padding is not
    // cut.
    const int side = int(std::ceil(_iconSize + 2 * kPadding));
    return {side, side};
}

void IconButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(width(), height());
    const QRectF circle((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    if (isDown() || underMouse()) {
        QColor overlay = _color;
        // A press wins over hover, and both scale the colour's own alpha: at alpha 0.5 a press
        // gives 0.06.
        overlay.setAlphaF(float(_color.alphaF() * (isDown() ? 0.12 : 0.08)));
        p.setPen(Qt::NoPen);
        p.setBrush(overlay);
        p.drawEllipse(circle);
    }
    QColor fg = _color;
    // Replaces the colour's alpha rather than scaling it.
    if (!isEnabled())
        fg.setAlphaF(0.38f);
    p.setPen(fg);
    p.setFont(FontLoader::iconFont(_iconSize));
    p.drawText(rect(), Qt::AlignCenter, QString(QChar(_icon)));
    if (showsFocusRing(this))
        paintFocusRing(p, circle.adjusted(1, 1, -1, -1), side / 2.0 - 1);
}

void IconButton::keyPressEvent(QKeyEvent* event)
{
    if (clickOnReturn(this, event))
        return;
    QAbstractButton::keyPressEvent(event);
}

} // namespace tevilo
