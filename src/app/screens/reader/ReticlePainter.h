#pragma once

#include <QColor>
#include <QSizeF>

class QPainter;

namespace tevilo {

// The focus guides over the reading area: a faint centre line across the
// whole width, a short vertical focus line through the focus point and, when
// asked, two ladders of ticks above and below it.
//
// A value, made anew at every rebuild of the reader screen. The widget that
// hosts it keeps the last one and repaints only when shouldRepaint says so:
//
//     const ReticlePainter next(QColor(255, 255, 255, 13), showTicks, 0.5);
//     if (next.shouldRepaint(_reticle)) { _reticle = next; update(); }
//     ...
//     void paintEvent(QPaintEvent*) { QPainter p(this); _reticle.paint(p, size()); }
class ReticlePainter
{
public:
    ReticlePainter() = default;
    ReticlePainter(QColor color, bool showTicks, double focusX)
        : color(color), showTicks(showTicks), focusX(focusX)
    {}

    // Draws the guides for an area of that size, with nothing clipped: marks
    // that fall outside the area are drawn all the same.
    void paint(QPainter& canvas, QSizeF size) const;

    // True when any input differs from the previous painter's; colours are
    // compared by their ARGB value.
    bool shouldRepaint(const ReticlePainter& previous) const;

    // How far its marks reach above and below the centre line: to the end of
    // the tick ladders when they show, else to the focus line's ends.
    double reach() const;

    QColor color = QColor(255, 255, 255, 13);
    bool showTicks = false;
    double focusX = 0.5; // fraction of the width
};

} // namespace tevilo
