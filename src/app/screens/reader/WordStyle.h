#pragma once

#include "reading/ReaderScreenState.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace tevilo {

// A font and a colour for one piece of the shown word. Every piece is one
// line with line height 1.0 times the font size; the word display gives all
// pieces the same strut, so the style carries no line height of its own.
struct WordTextStyle
{
    QFont font;
    QColor color;
};

// The reader's settings that decide how the shown word looks and where it
// goes: a copy, so the display can tell when something changed.
struct WordStyle
{
    double aperture = ReaderScreenState::defaultAperture;
    double axis = ReaderScreenState::defaultAxis;
    double fontSize = ReaderScreenState::defaultFontSize;
    quint32 highlightColor = defaultHighlight; // 0xAARRGGBB
    QString fontFamily = ReaderScreenState::defaultFontFamily();
    bool boldAnchor = ReaderScreenState::defaultBoldAnchor;
    bool autoResize = ReaderScreenState::defaultAutoResize;
    // The text's Han is drawn in Japanese or Chinese forms (a word with kana
    // or Hangul says its own language).
    HanLanguage hanLanguage = HanLanguage::Chinese;

    static WordStyle fromState(const ReaderScreenState& state);

    // Prefix and tail: white at alpha 77 (opacity 0.3), regular weight.
    WordTextStyle dimStyle(double size) const;
    // Anchor letter and run: the highlight colour, heavy when boldAnchor.
    WordTextStyle anchorStyle(double size) const;

    friend bool operator==(const WordStyle&, const WordStyle&) = default;

private:
    // The style of a piece: the family of this style at the given colour,
    // size and weight. A weight the family lacks falls back to the nearest
    // one it ships (Roboto Mono and Oswald draw 900 as 700).
    WordTextStyle _getFontStyle(const QColor& colour, double size, int fontWeight = 400) const;
};

} // namespace tevilo
