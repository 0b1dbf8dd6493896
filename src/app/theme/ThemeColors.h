#pragma once

#include "reading/HighlightPresets.h"

#include <QColor>
#include <QRgb>
#include <QString>

namespace tevilo::colors {

// The theme's named colours: the accent and white at the emphasis levels the
// screens use for text, icons and lines on the dark backdrop.
inline constexpr QRgb accent = defaultHighlight;     // teal
inline constexpr QRgb white = 0xFFFFFFFF;            // high emphasis
inline constexpr QRgb strongWhite = 0xB3FFFFFF;      // white at 70 %: read-outs
inline constexpr QRgb mediumWhite = 0x8AFFFFFF;      // white at 54 %: captions, toggles that are off
inline constexpr QRgb disabledWhite = 0x61FFFFFF;    // white at 38 %: disabled text, quiet captions
inline constexpr QRgb separator = 0x1FFFFFFF;        // white at 12 %: hairlines between groups

// `a` at t = 0, `b` at t = 1, each channel (alpha too) in a straight line.
QColor mix(const QColor& a, const QColor& b, double t);

// The thin vertical scroll bar of the lists and panes on glass, for a style
// sheet whose container is `container` ("QScrollArea", "QListView"); `inset`
// keeps the bar 2 px clear of the top and bottom ends.
QString scrollBarStyleSheet(const QString& container, bool inset = true);
// The same bar alone, for a style sheet set on the scroll bar itself.
QString thinScrollBarStyleSheet(bool inset = true);

} // namespace tevilo::colors
