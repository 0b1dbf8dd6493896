/*
 * Lays out and paints a flat button from left to right: start padding, optional icon, label.
 * sizeHint and paintEvent add up the same constants and use the same label font, so a change to
 * the layout has to be made in both. Hover, press and focus are read afresh at each paint rather
 * than stored.
 */
#include "components/TextIconButton.h"

#include "components/ButtonKeys.h"
#include "components/FocusRing.h"
#include "theme/FontLoader.h"
#include "theme/Theme.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace tevilo {
namespace {
constexpr int kHeight = 40;
constexpr int kPadStart = 12;   // with an icon the start padding is smaller
constexpr int kPadEnd = 16;
constexpr int kIcon = 18;
constexpr int kGap = 8;

} // namespace

// An icon of 0 means none, and then no icon font is requested. The icon is a single UTF-16 unit,
// so its code point can't lie above U+FFFF.
TextIconButton::TextIconButton(char16_t icon, const QString& label, QColor foreground, QWidget* parent)
    : QAbstractButton(parent)
    , _icon(icon)
    , _fg(foreground)
    , _labelFont(Theme::instance().text(TextRole::LabelLarge).font())
    , _iconFont(icon ? FontLoader::iconFont(kIcon) : QFont())
{
    setText(label);
    setAccessibleName(label);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
}

void TextIconButton::setForeground(QColor c)
{
    if (c != _fg) {
        _fg = c;
        update();
    }
}

QSize TextIconButton::sizeHint() const
{
    const QFontMetricsF fm(_labelFont);
    // With an icon and a label 50.3 wide: 12 + 18 + 8 + 50.3 + 16 = 104.3, rounded up to 105.
    const double w = kPadStart + (_icon ? kIcon + kGap : 0) + fm.horizontalAdvance(text()) + kPadEnd;
    return {int(std::ceil(w)), kHeight};
}

QColor TextIconButton::_labelColourNow() const
{
    QColor fg = _fg;
    if (!isEnabled())
        fg.setAlphaF(0.38f);
    return fg;
}

void TextIconButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    QColor overlay = _fg;
    // A press wins over hover, and a visible focus ring tints the button as hover does.
    const double a = isDown() ? 0.10 : (underMouse() || showsFocusRing(this)) ? 0.08 : 0.0;
    if (a > 0) {
        // Scaled by the foreground's own alpha: hovering at 0.7 gives 0.056.
        overlay.setAlphaF(float(a * _fg.alphaF()));
        QPainterPath path;
        path.addRoundedRect(r, r.height() / 2, r.height() / 2);
        p.fillPath(path, overlay);
    }
    p.setPen(_labelColourNow());
    const double h = height();
    double x = kPadStart;
    if (_icon) {
        p.setFont(_iconFont);
        p.drawText(QRectF(x, 0, kIcon, h), Qt::AlignCenter, QString(QChar(_icon)));
        x += kIcon + kGap;
    }
    p.setFont(_labelFont);
    p.drawText(QRectF(x, 0, width() - x, h), Qt::AlignVCenter | Qt::AlignLeft, text());
    // The ring is inset by 1 on each side, so its radius is half of the reduced height, 19 at a
    // height of 40.
    if (showsFocusRing(this))
        paintFocusRing(p, r.adjusted(1, 1, -1, -1), (r.height() - 2) / 2);
}

void TextIconButton::keyPressEvent(QKeyEvent* event)
{
    if (clickOnReturn(this, event))
        return;
    QAbstractButton::keyPressEvent(event);
}

void TextIconButton::focusInEvent(QFocusEvent* event)
{
    // The tint and the ring depend on the focus; update() only schedules the paint, so it can come
    // before the base handler.
    update();
    QAbstractButton::focusInEvent(event);
}

void TextIconButton::focusOutEvent(QFocusEvent* event)
{
    update();
    QAbstractButton::focusOutEvent(event);
}

} // namespace tevilo
