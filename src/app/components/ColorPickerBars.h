#pragma once

#include "components/Slider.h"

#include <QColor>

class QPainter;

namespace tevilo::colorpicker {

// A checkerboard of light and mid grey in cells of `cell` pixels, clipped to
// `r`: what shows through a colour that is not opaque.
void paintChecker(QPainter& p, const QRectF& r, double cell);

// The picker's hue bar: 0..360 degrees along the colour wheel's hues.
class HueBar : public Slider
{
public:
    HueBar();

protected:
    void paintTrack(QPainter& p, const QRectF& track, double) override;
};

// The picker's opacity bar: 0..1, from clear to the colour made opaque
// (`opaque`, which the picker sets), over a checkerboard.
class AlphaBar : public Slider
{
public:
    QColor opaque = Qt::white;

    AlphaBar();

protected:
    void paintTrack(QPainter& p, const QRectF& track, double) override;
};

} // namespace tevilo::colorpicker
