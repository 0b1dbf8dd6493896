#include "components/GlowText.h"

#include "components/BoxBlur.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace tevilo {

GlowText::GlowText(const Params& params, QWidget* parent)
    : QWidget(parent)
    , _params(params)
    , _font(params.font)
{
    _font.setLetterSpacing(QFont::AbsoluteSpacing, _params.letterSpacing);
    const QFontMetricsF fm(_font);
    _textBox = QSizeF(fm.horizontalAdvance(_params.text), fm.height());
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

int GlowText::glowMargin() const
{
    return int(std::ceil(3.0 * sigmaForRadius(_params.blurRadius)));
}

QSizeF GlowText::_textSize() const
{
    return _textBox;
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
    // The letters in the glow colour, at full size; their blur is kept small,
    // and the full-size image becomes the look, which the blur is enlarged
    // into and the white letters drawn over.
    const int margin = glowMargin();
    const QSizeF text = _textSize();
    const QSizeF box(text.width() + 2 * margin, text.height() + 2 * margin);
    _look = QImage((box * dpr).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    _look.setDevicePixelRatio(dpr);
    _look.fill(Qt::transparent);
    {
        QPainter p(&_look);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(_font);
        p.setPen(_params.glowColor);
        p.drawText(QPointF(margin, margin + QFontMetricsF(_font).ascent()), _params.text);
    }
    const double sigma = sigmaForRadius(_params.blurRadius) * dpr;
    _blurred = QImage(BoxBlur::smallSize(_look.size(), sigma), QImage::Format_ARGB32_Premultiplied);
    BoxBlur::blurSmallInto(_look, sigma, _blurred);
    _glowDpr = dpr;
    _lettersAt = QPointF(-1, -1); // the look holds the glow's letters, not the white ones
}

void GlowText::_composeLook(QPointF letters)
{
    const double sigma = sigmaForRadius(_params.blurRadius) * _glowDpr;
    BoxBlur::enlargePart(_blurred, sigma, QPoint(0, 0), _look, _look.rect());
    QPainter p(&_look);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(_font);
    p.setPen(_params.textColor);
    p.drawText(letters + QPointF(0, QFontMetricsF(_font).ascent()), _params.text);
    _lettersAt = letters;
}

void GlowText::paintEvent(QPaintEvent*)
{
    if (_params.text.isEmpty())
        return;
    const qreal dpr = devicePixelRatioF();
    if (_blurred.isNull() || _glowDpr != dpr)
        _renderGlow(dpr);

    // The glow lands on whole pixels; the letters keep their place between
    // pixels, inside the image, as if drawn straight onto the widget.
    const QSizeF text = _textSize();
    const QPointF textTopLeft((width() - text.width()) / 2.0, (height() - text.height()) / 2.0);
    const int m = glowMargin();
    const QPoint at(qRound(textTopLeft.x() - m), qRound(textTopLeft.y() - m));
    const QPointF letters = textTopLeft - QPointF(at);
    if (letters != _lettersAt)
        _composeLook(letters);
    QPainter p(this);
    p.drawImage(at, _look);
}

} // namespace tevilo
