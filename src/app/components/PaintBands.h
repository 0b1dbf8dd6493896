#pragma once

#include <QPainter>
#include <QRect>

#include <algorithm>

namespace tevilo {

// Qt's raster engine cuts a fill of more than about 96 rows into segments
// that it hands to the global thread pool, and waits for them all. With an
// import worker holding one of the pool's two threads, or the other core
// busy, the frame then waits on threads that must first get a CPU: a 1 ms
// fill of the window took up to 9 ms. A fill of at most 64 rows stays on the
// painting thread, and is no slower there.
inline constexpr int kBandRows = 64;

// Calls fill(band) for each band of at most kBandRows rows of `area`.
template <typename Fill>
void forEachBand(const QRect& area, Fill&& fill)
{
    for (int y = area.top(); y <= area.bottom(); y += kBandRows)
        fill(QRect(area.left(), y, area.width(), std::min(kBandRows, area.bottom() + 1 - y)));
}

// fillRect() in bands.
template <typename Brush>
void fillInBands(QPainter& painter, const QRect& area, const Brush& brush)
{
    forEachBand(area, [&](const QRect& band) { painter.fillRect(band, brush); });
}

// Runs paint() once per band of `area`, clipped to the band: for shapes
// (ellipses, paths) that cover many rows.
template <typename Paint>
void paintInBands(QPainter& painter, const QRect& area, Paint&& paint)
{
    forEachBand(area, [&](const QRect& band) {
        painter.save();
        painter.setClipRect(band, Qt::IntersectClip);
        paint();
        painter.restore();
    });
}

} // namespace tevilo
