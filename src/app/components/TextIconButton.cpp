#include "components/TextIconButton.h"

#include "components/ButtonKeys.h"
#include "components/Chores.h"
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
    const double w = kPadStart + (_icon ? kIcon + kGap : 0) + fm.horizontalAdvance(text()) + kPadEnd;
    return {int(std::ceil(w)), kHeight};
}

QImage TextIconButton::drawLabel(QSize size, qreal dpr, QColor colour, const QString& text, char16_t icon,
                                 const QFont& iconFont, const QFont& labelFont)
{
    QImage label(size * dpr, QImage::Format_ARGB32_Premultiplied);
    label.setDevicePixelRatio(dpr);
    label.fill(Qt::transparent);
    QPainter p(&label);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(colour);
    const double h = size.height();
    double x = kPadStart;
    if (icon) {
        p.setFont(iconFont);
        p.drawText(QRectF(x, 0, kIcon, h), Qt::AlignCenter, QString(QChar(icon)));
        x += kIcon + kGap;
    }
    p.setFont(labelFont);
    p.drawText(QRectF(x, 0, size.width() - x, h), Qt::AlignVCenter | Qt::AlignLeft, text);
    return label;
}

void TextIconButton::prepareLabel()
{
    QFont iconFont = FontLoader::unsharedCopy(_iconFont);
    QFont labelFont = FontLoader::unsharedCopy(_labelFont);
    if (iconFont != _iconFont || labelFont != _labelFont)
        return; // not fonts a description carries whole: drawn at the first paint
    _label = QImage();
    _labelColour = _labelColourNow();
    _labelText = text();
    _ahead = runChore([size = sizeHint(), dpr = devicePixelRatioF(), colour = _labelColour, text = _labelText, icon = _icon,
                       iconFont = std::move(iconFont), labelFont = std::move(labelFont)] {
        return drawLabel(size, dpr, colour, text, icon, iconFont, labelFont);
    });
}

const QImage& TextIconButton::_labelImage(QColor colour, qreal dpr)
{
    const QSize pixels = size() * dpr;
    const bool same = _labelColour == colour && _labelText == text();
    // The label drawn ahead, when it is ready by the first paint.
    if (auto ready = takeIfReady(_ahead); ready && same)
        _label = std::move(*ready);
    if (_label.size() == pixels && _label.devicePixelRatio() == dpr && same)
        return _label;
    _labelColour = colour;
    _labelText = text();
    _label = drawLabel(size(), dpr, colour, _labelText, _icon, _iconFont, _labelFont);
    return _label;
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
    const double a = isDown() ? 0.10 : (underMouse() || showsFocusRing(this)) ? 0.08 : 0.0;
    if (a > 0) {
        overlay.setAlphaF(float(a * _fg.alphaF()));
        QPainterPath path;
        path.addRoundedRect(r, r.height() / 2, r.height() / 2);
        p.fillPath(path, overlay);
    }
    p.drawImage(QPointF(0, 0), _labelImage(_labelColourNow(), devicePixelRatioF()));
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
    update();
    QAbstractButton::focusInEvent(event);
}

void TextIconButton::focusOutEvent(QFocusEvent* event)
{
    update();
    QAbstractButton::focusOutEvent(event);
}

} // namespace tevilo
