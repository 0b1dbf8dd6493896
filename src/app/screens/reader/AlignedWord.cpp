#include "AlignedWord.h"

#include "FontLoader.h"

#include <QFontMetricsF>
#include <QPainter>

namespace tevilo {
namespace {

double advance(const QString& text, const QFont& font)
{
    return text.isEmpty() ? 0.0 : QFontMetricsF(font).horizontalAdvance(text);
}

} // namespace

AlignedWord AlignedWord::layout(const QString& word, const WordStyle& style, double availableWidth)
{
    AlignedWord out;
    out._split = AnchorSplit::of(word, style.aperture, style.axis);
    if (out.isEmpty())
        return out;
    const AnchorSplit& s = out._split;

    // Measured at the unshrunk size: the shrink factor comes from these.
    const WordTextStyle dim = style.dimStyle(style.fontSize);
    const WordTextStyle lit = style.anchorStyle(style.fontSize);
    const double runWidth = advance(s.run, lit.font);
    out._widths = PieceWidths{advance(s.prefix, dim.font), advance(s.anchor, lit.font),
                              runWidth + advance(s.tail, dim.font)};
    out._placement = WordPlacement::place(out._widths, availableWidth, style.fontSize, style.autoResize);
    const WordPlacement& p = out._placement;

    // The pieces sit side by side at their widths at the drawing size; at the
    // unshrunk size those are the widths just measured.
    const bool same = p.fontSize == style.fontSize;
    const WordTextStyle dimF = same ? dim : style.dimStyle(p.fontSize);
    const WordTextStyle litF = same ? lit : style.anchorStyle(p.fontSize);
    const double prefixF = same ? out._widths.prefix : advance(s.prefix, dimF.font);
    const double anchorF = same ? out._widths.anchor : advance(s.anchor, litF.font);
    const double runF = same ? runWidth : advance(s.run, litF.font);
    out._x[0] = p.left;
    out._x[1] = p.left + prefixF;
    out._x[2] = out._x[1] + anchorF;
    out._pieces[0] = Piece{s.prefix, dimF, out._x[0]};
    out._pieces[1] = Piece{s.anchor, litF, out._x[1]};
    out._pieces[2] = Piece{s.run, litF, out._x[2]};
    out._pieces[3] = Piece{s.tail, dimF, out._x[2] + runF};

    // One strut for every piece: the family's regular face at size f with
    // line height 1.0, its ascent and descent shared out in proportion, so a
    // heavy anchor letter cannot move the baseline. The f-high row is centred
    // in the 1.5 f box.
    const QFontMetricsF strut(FontLoader::font(style.fontFamily, 400, p.fontSize));
    const double extent = strut.ascent() + strut.descent();
    const double ascent = extent > 0.0 ? p.fontSize * strut.ascent() / extent : p.fontSize;
    out._baseline = (p.boxHeight - p.fontSize) / 2.0 + ascent;

    out._painted = QRectF(0.0, 0.0, p.boxWidth, p.boxHeight);
    for (const Piece& piece : out._pieces) {
        if (piece.text.isEmpty())
            continue;
        // A pixel of slack for anti-aliased edges.
        const QRectF ink = QFontMetricsF(piece.style.font).boundingRect(piece.text);
        out._painted |= ink.translated(piece.x, out._baseline).adjusted(-1.0, -1.0, 1.0, 1.0);
    }
    return out;
}

QSizeF AlignedWord::boxSize() const
{
    return isEmpty() ? QSizeF() : QSizeF(_placement.boxWidth, _placement.boxHeight);
}

void AlignedWord::paint(QPainter& painter, QPointF origin) const
{
    if (isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const Piece& piece : _pieces) {
        if (piece.text.isEmpty())
            continue;
        painter.setFont(piece.style.font);
        painter.setPen(piece.style.color);
        painter.drawText(origin + QPointF(piece.x, _baseline), piece.text);
    }
    painter.restore();
}

} // namespace tevilo
