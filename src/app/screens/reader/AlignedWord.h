#pragma once

#include "AnchorSplit.h"
#include "WordPlacement.h"
#include "WordStyle.h"

#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace tevilo {

// One word laid out for one available width: cut around its anchor letter,
// measured at the unshrunk size, placed so the anchor letter sits on the
// focus point (or shrunk to fit), and ready to draw at the effective size.
// Coordinates are relative to the word's box, W wide and 1.5 f high.
class AlignedWord
{
public:
    // An empty word: no box, nothing drawn.
    AlignedWord() = default;

    static AlignedWord layout(const QString& word, const WordStyle& style, double availableWidth);

    bool isEmpty() const { return _split.anchor.isEmpty(); }
    const AnchorSplit& split() const { return _split; }
    // P, A and R at the unshrunk size.
    const PieceWidths& widths() const { return _widths; }
    const WordPlacement& placement() const { return _placement; }

    QSizeF boxSize() const;
    // The shared alphabetic baseline, from the box's top.
    double baseline() const { return _baseline; }
    // Where the anchor letter's advance starts and how wide it is, as drawn.
    double anchorLeft() const { return _x[1]; }
    double anchorAdvance() const { return _x[2] - _x[1]; }
    // The box together with every glyph's ink: glyphs may rise above the box
    // or, with auto-resize off, reach past its sides.
    QRectF paintedRect() const { return _painted; }

    // Draws the word with its box's top left corner at origin. Clips nothing.
    void paint(QPainter& painter, QPointF origin = {}) const;

private:
    struct Piece
    {
        QString text;
        WordTextStyle style;
        double x = 0.0;
    };

    AnchorSplit _split;
    PieceWidths _widths;
    WordPlacement _placement;
    Piece _pieces[4]; // prefix, anchor letter, run, tail
    double _x[3] = {0.0, 0.0, 0.0}; // left of prefix, anchor letter, rest
    double _baseline = 0.0;
    QRectF _painted;
};

} // namespace tevilo
