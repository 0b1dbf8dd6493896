#include "WordStyle.h"

#include "FontLoader.h"
#include "ReaderScreenState.h"

namespace tevilo {

WordStyle WordStyle::fromState(const ReaderScreenState& state)
{
    WordStyle s;
    s.aperture = state._aperture;
    s.axis = state._axis;
    s.fontSize = state._fontSize;
    s.highlightColor = state._highlightColor;
    s.fontFamily = state._fontFamily;
    s.boldAnchor = state._boldAnchor;
    s.autoResize = state._autoResize;
    return s;
}

WordTextStyle WordStyle::_getFontStyle(const QColor& colour, double size, int fontWeight) const
{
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
