#include "components/Shadow.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tevilo {

void paintBoxShadow(QPainter& p, const QRectF& rect, double radius, double blur, QColor color, double spread)
{
    if (blur <= 0.0 || color.alpha() == 0)
        return;
    p.save();
    p.setPen(Qt::NoPen);
    // A Gaussian of sigma = blur / 2 approximated by rings one pixel apart:
    // each ring adds the alpha that the fall-off loses over that pixel.
    const double sigma = blur / 2.0;
    const int steps = std::max(1, int(std::ceil(blur)));
    const QRectF base = rect.adjusted(-spread, -spread, spread, spread);
    const double a0 = color.alphaF();
    for (int i = steps; i >= 0; --i) {
        const double d = double(i) - blur / 2.0;             // distance from the shape's edge
        const double outer = 0.5 * std::erfc((d + 0.5) / (sigma * std::sqrt(2.0)));
        const double inner = 0.5 * std::erfc((d + 1.5) / (sigma * std::sqrt(2.0)));
        const double ringAlpha = (outer - inner) * a0;
        if (ringAlpha <= 0.001)
            continue;
        QColor c = color;
        c.setAlphaF(float(std::min(1.0, ringAlpha)));
        const double grow = double(i) - blur / 2.0;
        const QRectF r = base.adjusted(-grow, -grow, grow, grow);
        if (r.width() <= 0 || r.height() <= 0)
            continue;
        QPainterPath path;
        const double rr = std::max(0.0, radius + grow);
        path.addRoundedRect(r, rr, rr);
        p.setBrush(c);
        p.drawPath(path);
    }
    p.restore();
}

} // namespace tevilo

#include "components/BoxBlur.h"

namespace tevilo {

BoxShadow::BoxShadow(double radius, double blur, QColor color, double spread)
    : _radius(radius)
    , _blur(blur)
    , _color(color)
    , _spread(spread)
{
}

double BoxShadow::reach() const
{
    // Three standard deviations hold all but a thousandth of the blur.
    return _spread + 3.0 * (_blur / 2.0) + 1.0;
}

void BoxShadow::paint(QPainter& p, const QRectF& rect)
{
    if (rect.isEmpty() || _color.alpha() == 0)
        return;
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const double margin = std::ceil(reach());
    if (_image.isNull() || rect.size() != _size || dpr != _dpr) {
        _size = rect.size();
        _dpr = dpr;
        const QSizeF logical = _size + QSizeF(2.0 * margin, 2.0 * margin);
        _image = QImage((logical * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        _image.setDevicePixelRatio(dpr);
        _image.fill(Qt::transparent);
        {
            QPainter ip(&_image);
            ip.setRenderHint(QPainter::Antialiasing);
            ip.setPen(Qt::NoPen);
            ip.setBrush(_color);
            const QRectF shape = QRectF(QPointF(margin, margin), _size).adjusted(-_spread, -_spread, _spread, _spread);
            const double r = std::max(0.0, _radius + _spread);
            ip.drawRoundedRect(shape, r, r);
        }
        _image = BoxBlur::blur(_image, _blur / 2.0 * dpr);
    }
    p.drawImage(rect.topLeft() - QPointF(margin, margin), _image);
}

} // namespace tevilo
