#pragma once

#include <QLabel>
#include <QRgb>

namespace tevilo {

// A line of text in the theme's Outfit family at a size, weight, colour and
// letter spacing of its own: the panels' captions and read-outs.
QLabel* makeLabel(const QString& text, double size, int weight, QRgb color, double letterSpacing = 0.0);

} // namespace tevilo
