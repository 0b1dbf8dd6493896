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

#include <vector>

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

namespace {

// One axis of a shadow image drawn with its middle stretched: the pieces of
// the image (start, length) and where each goes, in device pixels. Without
// a middle to stretch the image goes whole.
struct Piece
{
    int from;
    int length;
    int to;
    int toLength;
};

std::vector<Piece> pieces(int image, int middle, int target)
{
    if (middle < 0 || image >= target)
        return {{0, image, 0, image}};
    const int after = image - middle - 1;
    return {{0, middle, 0, middle},
            {middle, 1, middle, target - middle - after},
            {middle + 1, after, target - after, after}};
}

} // namespace

void BoxShadow::paint(QPainter& p, const QRectF& rect)
{
    if (rect.isEmpty() || _color.alpha() == 0)
        return;
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const double margin = std::ceil(reach());
    // Away from the corners, the shadow of a straight side is the same all
    // along it: the image is made for a rectangle just large enough to hold
    // both corners and one row and column of the middle, and that middle is
    // stretched to the rectangle's size.
    const double corner = std::ceil(reach() + std::max(0.0, _radius + _spread)) + 1.0;
    const QSizeF shape(std::min(rect.width(), 2.0 * corner + 1.0), std::min(rect.height(), 2.0 * corner + 1.0));
    if (_image.isNull() || shape != _size || dpr != _dpr) {
        _size = shape;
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
            const QRectF box = QRectF(QPointF(margin, margin), _size).adjusted(-_spread, -_spread, _spread, _spread);
            const double r = std::max(0.0, _radius + _spread);
            ip.drawRoundedRect(box, r, r);
        }
        _image = BoxBlur::blur(_image, _blur / 2.0 * dpr);
    }
    // Drawn in device pixels, so that the pieces meet without a seam.
    const QPointF origin = (rect.topLeft() - QPointF(margin, margin)) * dpr;
    const QSize target = ((rect.size() + QSizeF(2.0 * margin, 2.0 * margin)) * dpr).toSize();
    const int middle = int(std::lround((margin + corner) * dpr));
    const auto columns = pieces(_image.width(), _size.width() < rect.width() ? middle : -1, target.width());
    const auto rows = pieces(_image.height(), _size.height() < rect.height() ? middle : -1, target.height());
    p.save();
    p.scale(1.0 / dpr, 1.0 / dpr);
    for (const Piece& row : rows) {
        for (const Piece& column : columns) {
            if (row.length <= 0 || column.length <= 0 || row.toLength <= 0 || column.toLength <= 0)
                continue;
            p.drawImage(QRectF(origin.x() + column.to, origin.y() + row.to, column.toLength, row.toLength), _image,
                        QRectF(column.from, row.from, column.length, row.length));
        }
    }
    p.restore();
}

} // namespace tevilo
