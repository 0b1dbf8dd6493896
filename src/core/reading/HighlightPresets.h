#pragma once

#include <QtGlobal>
#include <QStringView>

#include <array>

namespace tevilo {

// One highlight colour the reader offers, with the name assistive technology
// hears for its swatch. Colours are 0xAARRGGBB values.
struct HighlightPreset
{
    quint32 colour;
    QStringView name;
};

// The five offered highlight colours, in the order the swatches show them;
// the first is the reader's default and the application's accent.
inline constexpr std::array<HighlightPreset, 5> highlightPresets{{
    {0xFF4DD6C8, u"Teal"},
    {0xFFF2A766, u"Orange"},
    {0xFFE6E6E6, u"Light grey"},
    {0xFFD9D36C, u"Yellow"},
    {0xFF8FD98E, u"Green"},
}};

inline constexpr quint32 defaultHighlight = highlightPresets[0].colour;

} // namespace tevilo
