#pragma once

#include "reading/AnchorSplit.h"
#include "reading/WordPlacement.h"
#include "screens/reader/WordStyle.h"

#include <QColor>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace tevilo {

// One word laid out for one available width: cut around its anchor letter,
// measured at the unshrunk size, placed so the anchor letter sits on the focus
// point (or shrunk to fit), and ready to draw at the effective size.
// Coordinates are relative to the word's box, W wide and 1.5 f high.
//
// The letters are shaped once, at a whole pixel size close to the letter
// size, and drawn from that same shaping under a scale: a shrunk word is
// drawn at exactly its fractional size, so it ends where it was measured to
// end. A left-to-right word is three pieces side by side: the prefix, the
// anchor letter, and the rest (run and tail shaped as one line, so kerning
// across their seam is kept). A word that holds right-to-left letters is one
// bidirectional line, so its letters keep their order and joined forms; its
// anchor letter's glyph, wherever it lands in the line, is what sits on the
// focus point. A word far wider than any screen is measured by its letters'
// advances and only the part that can be seen is shaped and drawn.
class AlignedWord
{
public:
    // An empty word: no box, nothing drawn.
    AlignedWord() = default;

    static AlignedWord layout(const QString& word, const WordStyle& style, double availableWidth);

    bool isEmpty() const { return _split.anchor.isEmpty(); }
    const AnchorSplit& split() const { return _split; }
    // P, A and R at the unshrunk size. For a right-to-left word, P is what
    // lies left of the anchor letter's glyph and R what lies right of it.
    const PieceWidths& widths() const { return _widths; }
    const WordPlacement& placement() const { return _placement; }
    // Whether the word is drawn as one bidirectional line.
    bool isBidirectional() const { return _bidi; }
    // Whether only the visible part of a very long word is shaped.
    bool isClipped() const { return _clipped; }

    QSizeF boxSize() const;
    // The shared alphabetic baseline, from the box's top.
    double baseline() const { return _baseline; }
    // Where the anchor letter's glyph starts and how wide it is, as drawn.
    double anchorLeft() const { return _anchorLeft; }
    double anchorAdvance() const { return _anchorAdvance; }
    // The size the letters are shaped at and the scale they are drawn with:
    // the drawn size is shapedSize() * drawScale() = f.
    double shapedSize() const { return _shapedSize; }
    double drawScale() const { return _drawScale; }
    // Where the last glyph's advance ends, as drawn (box coordinates).
    double drawnRight() const { return _drawnRight; }
    // The box together with every glyph's ink: glyphs may rise above the box
    // or, with auto-resize off, reach past its sides.
    QRectF paintedRect() const { return _painted; }

    // Draws the word with its box's top left corner at origin. Clips nothing.
    void paint(QPainter& painter, QPointF origin = {}) const;

    // Shaped glyphs of one piece in one colour, placed relative to the word's
    // left edge and the baseline, in shaped-size units.
    struct Glyphs
    {
        QGlyphRun run;
        QColor color;
        QPointF at;
        // Boxes drawn for the letters that no font has (the run holds the
        // font's empty "missing" glyph there), in the run's coordinates.
        QList<QRectF> missing;
    };

    // What paint() draws, piece by piece; each run's raw font names the
    // family that drew it.
    const QList<Glyphs>& glyphs() const { return _glyphs; }

private:
    AnchorSplit _split;
    PieceWidths _widths;
    WordPlacement _placement;
    QList<Glyphs> _glyphs;
    bool _bidi = false;
    bool _clipped = false;
    double _shapedSize = 1.0;
    double _drawScale = 1.0;
    double _anchorLeft = 0.0;
    double _anchorAdvance = 0.0;
    double _drawnRight = 0.0;
    double _baseline = 0.0;
    QRectF _painted;
};

} // namespace tevilo
