/*
 * Copies the reader's settings into a value that can be compared, and turns it into the font and
 * colour of the dim and the anchor pieces.
 */
#include "screens/reader/WordStyle.h"

#include "reading/ReaderScreenState.h"
#include "theme/FontLoader.h"

namespace tevilo {

WordStyle WordStyle::fromState(const ReaderScreenState& state)
{
    WordStyle s;
    s.aperture = state.aperture();
    s.axis = state.axis();
    s.fontSize = state.fontSize();
    s.highlightColor = state.highlightColor();
    s.fontFamily = state.fontFamily();
    s.boldAnchor = state.boldAnchor();
    s.autoResize = state.autoResize();
    s.hanLanguage = state.hanLanguage();
    return s;
}

WordTextStyle WordStyle::_getFontStyle(const QColor& colour, double size, int fontWeight) const
{
    // FontLoader::font registers the face on first use, takes the nearest shipped weight, and
    // falls back to Outfit for a family it does not ship.
    return WordTextStyle{FontLoader::font(fontFamily, fontWeight, size), colour};
}

WordTextStyle WordStyle::dimStyle(double size) const
{
    return _getFontStyle(QColor(255, 255, 255, 77), size);
}

WordTextStyle WordStyle::anchorStyle(double size) const
{
    return _getFontStyle(QColor::fromRgba(highlightColor), size, boldAnchor ? 900 : 400);
}

} // namespace tevilo
