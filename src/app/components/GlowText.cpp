#include "components/GlowText.h"

#include "components/BoxBlur.h"
#include "components/Chores.h"
#include "theme/FontLoader.h"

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

GlowText::Glow GlowText::renderGlow(const Params& params, const QFont& font, QSizeF text, int margin, qreal dpr)
{
    const QSizeF box(text.width() + 2 * margin, text.height() + 2 * margin);
    Glow glow;
    glow.dpr = dpr;
    glow.letters = QImage((box * dpr).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    glow.letters.setDevicePixelRatio(dpr);
    glow.letters.fill(Qt::transparent);
    {
        QPainter p(&glow.letters);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(font);
        p.setPen(params.glowColor);
        p.drawText(QPointF(margin, margin + QFontMetricsF(font).ascent()), params.text);
    }
    const double sigma = sigmaForRadius(params.blurRadius) * dpr;
    glow.blurred = QImage(BoxBlur::smallSize(glow.letters.size(), sigma), QImage::Format_ARGB32_Premultiplied);
    BoxBlur::blurSmallInto(glow.letters, sigma, glow.blurred);
    return glow;
}

void GlowText::prepareGlow()
{
    if (_params.text.isEmpty())
        return;
    QFont font = FontLoader::unsharedCopy(_font);
    if (font != _font)
        return; // not one a description carries whole: drawn at the first paint
    // The params go without their font, which the UI thread's shares.
    Params params = _params;
    params.font = QFont();
    _ahead = runChore([params = std::move(params), font = std::move(font), text = _textSize(), margin = glowMargin(),
                       dpr = devicePixelRatioF()] { return renderGlow(params, font, text, margin, dpr); });
}

void GlowText::_renderGlow(qreal dpr)
{
    // The glow rendered ahead, when it is ready by the first paint.
    Glow glow = takeIfReady(_ahead).value_or(Glow());
    if (glow.dpr != dpr) {
        ++_renders;
        glow = renderGlow(_params, _font, _textSize(), glowMargin(), dpr);
    }
    // Kept small; the full-size image the letters were drawn in becomes the
    // look, so no second full-size image is made, whose fresh memory the
    // first frame would pay for.
    _blurred = std::move(glow.blurred);
    _look = std::move(glow.letters);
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
