/*
 * Builds the outline of a rectangle with its own radius at each corner, and the region of pixels
 * those corners touch. Both functions pass their radii through fittedRadii() first, so the outline
 * and the region agree even when the radii asked for are too large.
 */
#include "components/RoundedShape.h"

#include <algorithm>
#include <cmath>

namespace tevilo {

namespace {

// The radii, none below zero, shrunk in proportion where two neighbouring
// corners would overlap along a side.
CornerRadii fittedRadii(const QRectF& r, const CornerRadii& radii)
{
    CornerRadii f{std::max(0.0, radii.topLeft), std::max(0.0, radii.topRight), std::max(0.0, radii.bottomLeft),
                  std::max(0.0, radii.bottomRight)};
    qreal scale = 1.0;
    // One scale, the smallest that any side asks for, is applied to all four radii. On a side 100
    // long, radii of 80 and 40 give 100 / 120, so they become about 66.7 and 33.3 and just meet.
    auto fit = [&](qreal a, qreal b, qreal side) {
        if (a + b > side)
            scale = std::min(scale, side / (a + b));
    };
    fit(f.topLeft, f.topRight, r.width());
    fit(f.bottomLeft, f.bottomRight, r.width());
    fit(f.topLeft, f.bottomLeft, r.height());
    fit(f.topRight, f.bottomRight, r.height());
    return {f.topLeft * scale, f.topRight * scale, f.bottomLeft * scale, f.bottomRight * scale};
}

} // namespace

QPainterPath roundedPath(const QRectF& r, const CornerRadii& radii)
{
    QPainterPath path;
    if (r.isEmpty())
        return path;
    const CornerRadii f = fittedRadii(r, radii);
    const qreal tl = f.topLeft, tr = f.topRight, bl = f.bottomLeft, br = f.bottomRight;

    // Runs clockwise from the end of the top left corner. Qt counts arc angles counter-clockwise
    // from three o'clock, hence the sweep of -90 at each corner. A zero radius skips its arc, and
    // the two lines meet in a square corner.
    path.moveTo(r.left() + tl, r.top());
    path.lineTo(r.right() - tr, r.top());
    if (tr > 0)
        path.arcTo(QRectF(r.right() - 2 * tr, r.top(), 2 * tr, 2 * tr), 90, -90);
    path.lineTo(r.right(), r.bottom() - br);
    if (br > 0)
        path.arcTo(QRectF(r.right() - 2 * br, r.bottom() - 2 * br, 2 * br, 2 * br), 0, -90);
    path.lineTo(r.left() + bl, r.bottom());
    if (bl > 0)
        path.arcTo(QRectF(r.left(), r.bottom() - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    path.lineTo(r.left(), r.top() + tl);
    if (tl > 0)
        path.arcTo(QRectF(r.left(), r.top(), 2 * tl, 2 * tl), 180, -90);
    path.closeSubpath();
    return path;
}

QRegion cornerSquares(const QRect& rect, const CornerRadii& radii)
{
    const CornerRadii f = fittedRadii(QRectF(rect), radii);
    // A radius of 4 gives a square of 5, one of 4.2 gives 6, and 0 gives none.
    const auto side = [](qreal radius) { return radius > 0 ? int(std::ceil(radius)) + 1 : 0; };
    QRegion out;
    if (int s = side(f.topLeft))
        out += QRect(rect.left(), rect.top(), s, s);
    // QRect::right() is the last column inside, left + width - 1, so the 1 is added back before
    // stepping in by s; bottom() works the same way.
    if (int s = side(f.topRight))
        out += QRect(rect.right() + 1 - s, rect.top(), s, s);
    if (int s = side(f.bottomLeft))
        out += QRect(rect.left(), rect.bottom() + 1 - s, s, s);
    if (int s = side(f.bottomRight))
        out += QRect(rect.right() + 1 - s, rect.bottom() + 1 - s, s, s);
    // The extra pixel can stick out of a tiny rectangle: 1 by 1 with a radius of 0.5 gives squares
    // of 2.
    return out & rect;
}

} // namespace tevilo
