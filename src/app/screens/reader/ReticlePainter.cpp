#include "screens/reader/ReticlePainter.h"

#include <QLineF>
#include <QRectF>
#include <QPainter>
#include <QPen>

namespace tevilo {

namespace {

// The guides' geometry, in logical pixels.
constexpr double focusHalfLength = 20.0;
constexpr double tickHalfLength = 5.0;
constexpr double tickStep = 20.0; // the first tick meets the focus line's end
constexpr int ticksPerLadder = 9;
constexpr double tickAlpha = 0.2;

} // namespace

void ReticlePainter::paint(QPainter& canvas, QSizeF size) const
{
    const double w = size.width();
    const double y0 = size.height() / 2.0;
    const double xf = w * focusX;

    canvas.save();
    // The centre line is a rectangle one pixel high, the same pixels as a
    // one-pixel line: Qt draws such a line pixel by pixel and hands a long
    // one to its thread pool in pieces, which woke two threads at every word.
    canvas.fillRect(QRectF(0.0, y0 - 0.5, w, 1.0), color);
    canvas.setPen(QPen(color, 1.0));
    canvas.drawLine(QLineF(xf, y0 - focusHalfLength, xf, y0 + focusHalfLength));
    if (showTicks) {
        // The ticks' alpha replaces the colour's own, so they show the same
        // however faint the lines are.
        QColor tick = color;
        tick.setAlphaF(tickAlpha);
        canvas.setPen(QPen(tick, 1.0));
        for (int i = 1; i <= ticksPerLadder; ++i) {
            const double dy = tickStep * i;
            canvas.drawLine(QLineF(xf - tickHalfLength, y0 + dy, xf + tickHalfLength, y0 + dy));
            canvas.drawLine(QLineF(xf - tickHalfLength, y0 - dy, xf + tickHalfLength, y0 - dy));
        }
    }
    canvas.restore();
}

double ReticlePainter::reach() const
{
    return showTicks ? tickStep * ticksPerLadder : focusHalfLength;
}

bool ReticlePainter::shouldRepaint(const ReticlePainter& previous) const
{
    return color.rgba() != previous.color.rgba() || showTicks != previous.showTicks ||
           focusX != previous.focusX;
}

} // namespace tevilo
