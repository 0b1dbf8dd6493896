#include "components/GlowText.h"

#include "components/BoxBlur.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <utility>

namespace tevilo {

GlowText::GlowText(const Params& params, QWidget* parent)
    : QWidget(parent)
    , _params(params)
    , _font(params.font)
{
    _font.setLetterSpacing(QFont::AbsoluteSpacing, _params.letterSpacing);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

int GlowText::glowMargin() const
{
    return int(std::ceil(3.0 * sigmaForRadius(_params.blurRadius)));
}

QSizeF GlowText::_textSize() const
{
    const QFontMetricsF fm(_font);
    return {fm.horizontalAdvance(_params.text), fm.height()};
}

QSize GlowText::sizeHint() const
{
    const QSizeF text = _textSize();
    const int m = glowMargin();
    return {int(std::ceil(text.width())) + 2 * m, int(std::ceil(text.height())) + 2 * m};
}

QSize GlowText::minimumSizeHint() const
{
    return sizeHint();
}

void GlowText::_renderGlow(qreal dpr)
{
    ++_renders;
    const QSizeF text = _textSize();
    const int m = glowMargin();
    const QSizeF box(text.width() + 2 * m, text.height() + 2 * m);
    QImage img((box * dpr).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(_font);
        p.setPen(_params.glowColor);
        p.drawText(QPointF(m, m + QFontMetricsF(_font).ascent()), _params.text);
    }
    // Blurred small and enlarged back into the image the letters were drawn
    // in: no second full-size image is made, whose fresh memory the first
    // frame would pay for.
    const double sigma = sigmaForRadius(_params.blurRadius) * dpr;
    QImage small(BoxBlur::smallSize(img.size(), sigma), QImage::Format_ARGB32_Premultiplied);
    BoxBlur::blurSmallInto(img, sigma, small);
    BoxBlur::enlargePart(small, sigma, QPoint(0, 0), img, img.rect());
    _glow = std::move(img);
    _glowDpr = dpr;
}

void GlowText::paintEvent(QPaintEvent*)
{
    if (_params.text.isEmpty())
        return;
    const qreal dpr = devicePixelRatioF();
    if (_glow.isNull() || _glowDpr != dpr)
        _renderGlow(dpr);

    const QSizeF text = _textSize();
    const QPointF textTopLeft((width() - text.width()) / 2.0, (height() - text.height()) / 2.0);
    const int m = glowMargin();
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.drawImage(textTopLeft - QPointF(m, m), _glow);
    p.setFont(_font);
    p.setPen(_params.textColor);
    p.drawText(textTopLeft + QPointF(0, QFontMetricsF(_font).ascent()), _params.text);
}

} // namespace tevilo
