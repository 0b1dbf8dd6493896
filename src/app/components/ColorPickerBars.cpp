/*
 * Draws the tracks of the picker's two sliders. Both constructors hand Slider a name, the shared
 * thumb style and a range, and each paintTrack() ignores the value it is passed. The opacity track
 * is built in layers: a rounded clip, the checkerboard, then a gradient that lets the squares show
 * through.
 */
#include "components/ColorPickerBars.h"

#include "components/ColorPickerPlane.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

namespace tevilo::colorpicker {

namespace {

Slider::Style barStyle()
{
    // The thumbs stay white whatever the colour: a thumb in the picked colour
    // would vanish on its own part of the bar.
    return {Qt::white, Qt::white, Qt::white, 9.0, 12.0};
}

} // namespace

void paintChecker(QPainter& p, const QRectF& r, double cell)
{
    p.save();
    // Intersecting keeps a clip the caller has set, such as the opacity bar's rounded ends.
    p.setClipRect(r, Qt::IntersectClip);
    p.fillRect(r, QColor(0xCC, 0xCC, 0xCC));
    // Row 0 darkens columns 0, 2, 4 and row 1 columns 1, 3, 5. `cell` must be above zero, or the
    // loops would not end.
    for (int row = 0; row * cell < r.height(); ++row)
        for (int col = row % 2; col * cell < r.width(); col += 2)
            p.fillRect(QRectF(r.left() + col * cell, r.top() + row * cell, cell, cell), QColor(0x88, 0x88, 0x88));
    p.restore();
}

HueBar::HueBar()
    : Slider(QCoreApplication::translate("ColorPicker", "Hue"), barStyle())
{
    setRange(0.0, 360.0);
    setKeySteps(1.0, 15.0);
}

void HueBar::paintTrack(QPainter& p, const QRectF& track, double)
{
    QLinearGradient g(track.topLeft(), track.topRight());
    // Between stops 60 degrees apart only one RGB channel changes, so a straight blend stays on
    // the wheel; the last stop, 360, wraps to red again.
    for (int i = 0; i <= 6; ++i)
        g.setColorAt(i / 6.0, fromHsv(i * 60.0, 1.0, 1.0));
    QPainterPath path;
    path.addRoundedRect(track, track.height() / 2, track.height() / 2);
    p.fillPath(path, g);
}

AlphaBar::AlphaBar()
    : Slider(QCoreApplication::translate("ColorPicker", "Opacity"), barStyle())
{
    setRange(0.0, 1.0);
}

void AlphaBar::paintTrack(QPainter& p, const QRectF& track, double)
{
    QPainterPath path;
    path.addRoundedRect(track, track.height() / 2, track.height() / 2);
    p.save();
    p.setClipPath(path);
    paintChecker(p, track, track.height() / 2);
    QColor clear = opaque;
    clear.setAlpha(0);
    QLinearGradient g(track.topLeft(), track.topRight());
    g.setColorAt(0.0, clear);
    g.setColorAt(1.0, opaque);
    p.fillRect(track, g);
    p.restore();
}

} // namespace tevilo::colorpicker
