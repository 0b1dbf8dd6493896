#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace tevilo {

// A soft shadow under a rounded rectangle, for elevations and panel edges:
// `blur` is the blur radius of the shadow and `spread` grows the shape first.
// Drawn as stacked rings of falling alpha, so no image is needed.
void paintBoxShadow(QPainter& p, const QRectF& rect, double radius, double blur, QColor color, double spread = 0.0);

} // namespace tevilo
