#pragma once

#include <QPainterPath>
#include <QRect>
#include <QRegion>

namespace tevilo {

// Four circular corner radii in logical pixels; 0 gives a square corner.
struct CornerRadii
{
    qreal topLeft = 0.0;
    qreal topRight = 0.0;
    qreal bottomLeft = 0.0;
    qreal bottomRight = 0.0;

    static CornerRadii all(qreal r) { return {r, r, r, r}; }
    static CornerRadii top(qreal r) { return {r, r, 0.0, 0.0}; }
};

// A rounded rectangle with a radius per corner; radii that do not fit are
// shrunk in proportion, as CSS does.
QPainterPath roundedPath(const QRectF& rect, const CornerRadii& radii);

// The squares at the corners of `rect` that its rounded outline cuts into,
// with a pixel's margin for the anti-aliased edge; elsewhere the shape
// covers whole pixels.
QRegion cornerSquares(const QRect& rect, const CornerRadii& radii);

} // namespace tevilo
