#pragma once

namespace tevilo {

// The three widths of a word's pieces, measured at the unshrunk letter size:
// the prefix in the dim style, the anchor letter in the anchor style, and the
// rest (run then tail) as one line.
struct PieceWidths
{
    double prefix = 0.0; // P
    double anchor = 0.0; // A
    double rest = 0.0;   // R

    double total() const { return prefix + anchor + rest; }
};

// Where a measured word goes in a box of the available width. Pure
// arithmetic over the widths, so the rules are tested without any font.
struct WordPlacement
{
    double scale = 1.0;     // k: shrink factor applied to the word
    double width = 0.0;     // S: the word's width after shrinking
    double left = 0.0;      // x: the word's left edge in the box
    double fontSize = 1.0;  // f: the size the word is drawn at
    double boxWidth = 0.0;  // W
    double boxHeight = 0.0; // 1.5 f

    // The focus point lies at half the available width. With autoResize a
    // word wider than the box is shrunk to fit and every word is kept inside
    // the box; without it the word keeps its size and its anchor letter on the
    // focus point, and may reach past either edge.
    static WordPlacement place(const PieceWidths& widths, double availableWidth, double fontSize,
                               bool autoResize);
};

} // namespace tevilo
