#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>

class QPainter;

namespace tevilo {

// A soft shadow under a rounded rectangle, for elevations and panel edges:
// `blur` is the blur radius of the shadow and `spread` grows the shape first.
// Drawn as stacked rings of falling alpha, so no image is needed.
void paintBoxShadow(QPainter& p, const QRectF& rect, double radius, double blur, QColor color, double spread = 0.0);

} // namespace tevilo

namespace tevilo {

// A soft shadow of a rounded rectangle drawn from an image: the shape, grown
// by `spread` and filled with the colour, blurred with a Gaussian whose
// standard deviation is half the blur radius. The image is made once per
// size and reused until the size or a parameter changes, so a large shadow
// at low alpha keeps its full strength (a stack of faint rings would round
// away on dark colours) and costs a single image draw per paint.
class BoxShadow
{
public:
    BoxShadow(double radius, double blur, QColor color, double spread);

    // How far the shadow reaches beyond the rectangle on every side.
    double reach() const;

    void paint(QPainter& p, const QRectF& rect);

private:
    double _radius;
    double _blur;
    QColor _color;
    double _spread;
    QImage _image;
    QSizeF _size;
    qreal _dpr = 0.0;
};

} // namespace tevilo
