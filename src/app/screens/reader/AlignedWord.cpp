#include "screens/reader/AlignedWord.h"

#include "theme/FallbackFamilies.h"
#include "theme/FontLoader.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace tevilo {
namespace {

// Words longer than this are measured by their letters' advances, and only
// the part of them that can be seen is shaped: even at the smallest size (1
// pixel) such a word is wider than any screen.
constexpr qsizetype kLongWord = 16384;
// Long words are shaped at one fixed size, so a change of letter size does
// not measure them again.
constexpr int kLongShapedSize = 64;
// Past this many glyphs the painted rectangle is worked out from the line's
// height instead of each glyph's ink.
constexpr qsizetype kInkGlyphLimit = 1024;
// A line wider than any word it holds; nothing wraps.
constexpr double kLineWidth = 4.0e6;

bool holdsRightToLeft(QStringView word)
{
    for (const QChar c : word) {
        switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
            return true;
        default:
            break;
        }
    }
    return false;
}

// One line of text shaped once. Glyphs of a range of its letters keep the
// positions that shaping the whole line gave them, so a kerning pair across
// two ranges keeps its kerning, and joined letters their joined forms.
class ShapedLine
{
public:
    ShapedLine(const QString& text, const QFont& font, Qt::LayoutDirection direction,
               const QList<QTextLayout::FormatRange>& fonts = {})
        : _layout(text, font)
    {
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
        option.setTextDirection(direction);
        _layout.setTextOption(option);
        if (!fonts.isEmpty())
            _layout.setFormats(fonts);
        _layout.beginLayout();
        _line = _layout.createLine();
        if (_line.isValid())
            _line.setLineWidth(kLineWidth);
        _layout.endLayout();
        if (_line.isValid() && !text.isEmpty()) {
            const QRectF natural = _line.naturalTextRect();
            _left = natural.left();
            _width = _line.naturalTextWidth();
            _baselineY = _line.y() + _line.ascent();
        }
    }

    double width() const { return _width; }

    // The glyphs of letters [start, start + length) in one colour, with the
    // line's left edge at x.
    void collect(int start, int length, const QColor& color, double x, QList<AlignedWord::Glyphs>& out) const
    {
        if (!_line.isValid() || length <= 0)
            return;
        const QList<QGlyphRun> runs = _line.glyphRuns(start, length);
        for (const QGlyphRun& run : runs)
            out.append(AlignedWord::Glyphs{run, color, QPointF(x - _left, -_baselineY), missingBoxes(run)});
    }

    // A letter that no installed font has is shaped as glyph 0, the font's
    // own "missing" glyph, which many fonts leave empty: it keeps its advance
    // and would show as a blank gap. The text field shows a box there; so
    // does the reader, one in each such glyph's advance, cap-high on the
    // baseline.
    static QList<QRectF> missingBoxes(const QGlyphRun& run)
    {
        QList<QRectF> boxes;
        const QList<quint32> ids = run.glyphIndexes();
        if (!ids.contains(0u))
            return boxes;
        const QRawFont font = run.rawFont();
        const QList<QPointF> at = run.positions();
        const QList<QPointF> advances = font.advancesForGlyphIndexes(ids);
        const double height = font.capHeight() > 0 ? font.capHeight() : font.ascent() * 0.7;
        for (qsizetype i = 0; i < ids.size() && i < at.size() && i < advances.size(); ++i) {
            const double advance = advances[i].x();
            if (ids[i] == 0 && advance > 0)
                boxes.append(QRectF(at[i].x() + advance * 0.1, at[i].y() - height, advance * 0.8, height));
        }
        return boxes;
    }

    // Where the glyphs of letters [start, start + length) lie in the line,
    // from its left edge: the visual place of those letters.
    std::pair<double, double> extent(int start, int length) const
    {
        double lo = std::numeric_limits<double>::infinity();
        double hi = -lo;
        if (_line.isValid() && length > 0) {
            for (const QGlyphRun& run : _line.glyphRuns(start, length)) {
                const QList<quint32> glyphs = run.glyphIndexes();
                const QList<QPointF> at = run.positions();
                const QList<QPointF> advances = run.rawFont().advancesForGlyphIndexes(glyphs);
                for (qsizetype i = 0; i < glyphs.size() && i < at.size() && i < advances.size(); ++i) {
                    const double a = at[i].x() - _left;
                    const double b = a + advances[i].x();
                    lo = std::min({lo, a, b});
                    hi = std::max({hi, a, b});
                }
            }
        }
        if (!(lo <= hi)) {
            // No glyph of its own (a letter inside a ligature): the cursor
            // places it.
            const double a = _line.isValid() ? _line.cursorToX(start) - _left : 0.0;
            const double b = _line.isValid() ? _line.cursorToX(start + length) - _left : 0.0;
            lo = std::min(a, b);
            hi = std::max(a, b);
        }
        return {lo, hi};
    }

private:
    QTextLayout _layout;
    QTextLine _line;
    double _left = 0.0;
    double _width = 0.0;
    double _baselineY = 0.0;
};

QList<QTextLayout::FormatRange> fontRange(int start, int length, const QFont& font)
{
    if (length <= 0)
        return {};
    QTextLayout::FormatRange r;
    r.start = start;
    r.length = length;
    r.format.setFont(font, QTextCharFormat::FontPropertiesAll);
    return {r};
}

using Stretches = QList<FallbackFamilies::Stretch>;

// The fonts of a line that shows the word's letters [offset, offset +
// length): `ranges` (the heavy anchor font over the run), then the word's
// CJK letters and emoji in their own families, in that size and weight.
QList<QTextLayout::FormatRange> lineFonts(QList<QTextLayout::FormatRange> ranges, const Stretches& stretches,
                                          qsizetype offset, qsizetype length)
{
    for (const FallbackFamilies::Stretch& s : stretches) {
        const qsizetype from = std::max(s.start, offset);
        const qsizetype to = std::min(s.start + s.length, offset + length);
        if (from >= to)
            continue;
        // Later ranges win where they overlap: the family goes over the
        // anchor's font, which keeps its weight.
        QTextLayout::FormatRange r;
        r.start = int(from - offset);
        r.length = int(to - from);
        r.format.setFontFamilies(QStringList{s.family});
        ranges.append(r);
    }
    return ranges;
}

// The advances of single characters of one font, for measuring words that
// are too long to shape: the sum of the advances, without kerning.
class AdvanceTable
{
public:
    explicit AdvanceTable(const QFont& font)
        : _metrics(font)
        , _bmp(0x10000, -1.0f)
    {
    }

    // The advance of the character that starts at i; `units` is how many code
    // units it takes.
    double at(QStringView text, qsizetype i, int& units)
    {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            units = 2;
            const char32_t code = QChar::surrogateToUcs4(c, text[i + 1]);
            auto it = _astral.find(code);
            if (it == _astral.end())
                it = _astral.insert(code, _metrics.horizontalAdvance(text.sliced(i, 2).toString()));
            return *it;
        }
        units = 1;
        float& slot = _bmp[c.unicode()];
        if (slot < 0.0f)
            slot = float(_metrics.horizontalAdvance(c));
        return slot;
    }

    double sum(QStringView text)
    {
        double total = 0.0;
        int units = 1;
        for (qsizetype i = 0; i < text.size(); i += units)
            total += at(text, i, units);
        return total;
    }

    // How many code units from the start of `text` (or back from its end)
    // reach at least `distance`; never ends between a surrogate pair.
    qsizetype reachForward(QStringView text, double distance)
    {
        double total = 0.0;
        int units = 1;
        qsizetype i = 0;
        for (; i < text.size() && total <= distance; i += units)
            total += at(text, i, units);
        return std::min(i, text.size());
    }
    qsizetype reachBack(QStringView text, double distance)
    {
        double total = 0.0;
        qsizetype i = text.size();
        while (i > 0 && total <= distance) {
            qsizetype start = i - 1;
            if (start > 0 && text[start].isLowSurrogate() && text[start - 1].isHighSurrogate())
                --start;
            int units = 1;
            total += at(text, start, units);
            i = start;
        }
        return text.size() - i;
    }

private:
    QFontMetricsF _metrics;
    std::vector<float> _bmp;
    QHash<char32_t, double> _astral;
};

// The two styles of the pieces and the shared strut for one style at one
// shaped size.
struct ShapedStyle
{
    WordStyle style;
    int size = 0;
    WordTextStyle dim;
    WordTextStyle lit;
    double ascent = 0.0;
    double descent = 0.0;
};

// What the layout keeps from one word to the next on one thread. Words come
// one after another in the same style and size, and fonts kept from word to
// word keep the engines they have looked up: made anew for every word, each
// font looked its engines up again. A font's engines belong to the thread
// that looked them up, so each thread has its own; the UI thread's goes with
// the application, before its fonts.
class WordFonts
{
public:
    static WordFonts& onThisThread()
    {
        static const bool forgotten = [] {
            qAddPostRoutine([] { slot().reset(); });
            return true;
        }();
        (void)forgotten;
        std::unique_ptr<WordFonts>& fonts = slot();
        if (!fonts)
            fonts = std::make_unique<WordFonts>();
        return *fonts;
    }

    const ShapedStyle& shaped(const WordStyle& style, int size)
    {
        ShapedStyle& last = _shaped;
        if (last.size != size || !(last.style == style)) {
            last.style = style;
            last.size = size;
            last.dim = style.dimStyle(size);
            last.lit = style.anchorStyle(size);
            // The strut: the family's regular face at this size.
            const QFontMetricsF strut(FontLoader::font(style.fontFamily, 400, size));
            last.ascent = strut.ascent();
            last.descent = strut.descent();
        }
        return last;
    }

    FallbackFamilies& fallback() { return _fallback; }

    // The advance table of one font, for words too long to shape.
    AdvanceTable& advances(const QFont& font)
    {
        std::shared_ptr<AdvanceTable>& t = _advances[font.key()];
        if (!t)
            t = std::make_shared<AdvanceTable>(font);
        return *t;
    }

private:
    static std::unique_ptr<WordFonts>& slot()
    {
        thread_local std::unique_ptr<WordFonts> fonts;
        return fonts;
    }

    ShapedStyle _shaped;
    FallbackFamilies _fallback;
    QHash<QString, std::shared_ptr<AdvanceTable>> _advances;
};

} // namespace

AlignedWord AlignedWord::layout(const QString& word, const WordStyle& style, double availableWidth)
{
    AlignedWord out;
    out._split = AnchorSplit::of(word, style.aperture, style.axis);
    if (out.isEmpty())
        return out;
    const AnchorSplit& s = out._split;
    const bool isLong = word.size() > kLongWord;

    // Shaped at a whole pixel size (Qt keeps font sizes whole) and measured
    // there; u turns those widths into widths at the letter size.
    const int N = isLong ? kLongShapedSize : std::max(1, int(std::lround(style.fontSize)));
    const double u = style.fontSize / double(N);
    out._shapedSize = N;
    WordFonts& fonts = WordFonts::onThisThread();
    const ShapedStyle& shaped = fonts.shaped(style, N);
    const WordTextStyle& dim = shaped.dim;
    const WordTextStyle& lit = shaped.lit;
    const bool sameFont = dim.font == lit.font;
    // A word's CJK letters in the forms of its language, its emoji in colour
    // (too long a word keeps the system's fallback).
    const Stretches stretches =
        isLong ? Stretches{} : fonts.fallback().stretchesOf(word, style.hanLanguage, style.fontFamily);

    const int prefixLength = int(std::min<qsizetype>(s.prefix.size(), std::numeric_limits<int>::max()));
    const int anchorLength = int(s.anchor.size());
    const int runLength = int(std::min<qsizetype>(s.run.size(), std::numeric_limits<int>::max()));

    // Widths in shaped units: P, A and R.
    double P = 0.0;
    double A = 0.0;
    double R = 0.0;
    QList<Glyphs> glyphs;

    if (isLong) {
        // Measured by advances; the glyphs are shaped further down, once the
        // visible part is known.
        const ShapedLine anchorLine(s.anchor, lit.font, Qt::LeftToRight);
        A = anchorLine.width();
        P = fonts.advances(dim.font).sum(s.prefix);
        R = fonts.advances(lit.font).sum(s.run) + fonts.advances(dim.font).sum(s.tail);
        anchorLine.collect(0, anchorLength, lit.color, P, glyphs);
        out._clipped = true;
    } else if (holdsRightToLeft(word)) {
        // One bidirectional line; the anchor letter is wherever its glyph lands.
        out._bidi = true;
        const int litStart = prefixLength;
        const int litLength = anchorLength + runLength;
        const ShapedLine line(word, dim.font, Qt::LayoutDirectionAuto,
                              lineFonts(sameFont ? QList<QTextLayout::FormatRange>{} : fontRange(litStart, litLength, lit.font),
                                        stretches, 0, word.size()));
        const auto [left, right] = line.extent(litStart, anchorLength);
        P = left;
        A = right - left;
        R = std::max(0.0, line.width() - right);
        line.collect(0, prefixLength, dim.color, 0.0, glyphs);
        line.collect(litStart, litLength, lit.color, 0.0, glyphs);
        line.collect(litStart + litLength, int(word.size()) - litStart - litLength, dim.color, 0.0, glyphs);
    } else {
        // Three pieces side by side; the run and the tail are one line.
        const ShapedLine prefix(s.prefix, dim.font, Qt::LeftToRight, lineFonts({}, stretches, 0, prefixLength));
        const ShapedLine anchor(s.anchor, lit.font, Qt::LeftToRight,
                                lineFonts({}, stretches, prefixLength, anchorLength));
        const QString rest = s.rest();
        const ShapedLine restLine(rest, dim.font, Qt::LeftToRight,
                                  lineFonts(sameFont ? QList<QTextLayout::FormatRange>{} : fontRange(0, runLength, lit.font),
                                            stretches, prefixLength + anchorLength, rest.size()));
        P = prefix.width();
        A = anchor.width();
        R = restLine.width();
        prefix.collect(0, prefixLength, dim.color, 0.0, glyphs);
        anchor.collect(0, anchorLength, lit.color, P, glyphs);
        restLine.collect(0, runLength, lit.color, P + A, glyphs);
        restLine.collect(runLength, int(rest.size()) - runLength, dim.color, P + A, glyphs);
    }

    out._widths = PieceWidths{P * u, A * u, R * u};
    out._placement = WordPlacement::place(out._widths, availableWidth, style.fontSize, style.autoResize);
    const WordPlacement& p = out._placement;
    // The drawing scale from the shaped size to the drawn size f.
    const double scale = p.fontSize / double(N);
    out._drawScale = scale;
    out._anchorLeft = p.left + P * scale;
    out._anchorAdvance = A * scale;
    out._drawnRight = p.left + (P + A + R) * scale;

    if (isLong) {
        // Shape only what lies in the box (and a margin of two letter sizes):
        // the prefix from whichever of its ends can be seen, and the rest
        // from the anchor letter on.
        const double margin = 2.0 * N;
        const double seenLeft = (0.0 - p.left) / scale - margin;
        const double seenRight = (p.boxWidth - p.left) / scale + margin;
        const double anchorL = P;
        const double anchorR = P + A;
        AdvanceTable& dimTable = fonts.advances(dim.font);
        if (anchorL >= seenLeft && anchorL <= seenRight + margin) {
            const qsizetype n = dimTable.reachBack(s.prefix, anchorL - seenLeft);
            const ShapedLine line(s.prefix.right(n), dim.font, Qt::LeftToRight);
            line.collect(0, int(n), dim.color, anchorL - line.width(), glyphs);
        } else if (seenLeft <= 0.0 && seenRight >= 0.0) {
            const qsizetype n = dimTable.reachForward(s.prefix, seenRight);
            const ShapedLine line(s.prefix.left(n), dim.font, Qt::LeftToRight);
            line.collect(0, int(n), dim.color, 0.0, glyphs);
        }
        if (anchorR <= seenRight) {
            const double need = seenRight - anchorR;
            const qsizetype runPart = fonts.advances(lit.font).reachForward(s.run, need);
            const double runWidth = fonts.advances(lit.font).sum(QStringView(s.run).first(runPart));
            const qsizetype tailPart = runPart < s.run.size() ? 0 : dimTable.reachForward(s.tail, need - runWidth);
            const QString seen = s.run.left(runPart) + s.tail.left(tailPart);
            const ShapedLine line(seen, dim.font, Qt::LeftToRight,
                                  sameFont ? QList<QTextLayout::FormatRange>{} : fontRange(0, int(runPart), lit.font));
            line.collect(0, int(runPart), lit.color, anchorR, glyphs);
            line.collect(int(runPart), int(tailPart), dim.color, anchorR, glyphs);
        }
    }
    out._glyphs = std::move(glyphs);

    // One strut for every piece: the family's regular face at size f with
    // line height 1.0, its ascent and descent shared out in proportion, so a
    // heavy anchor letter cannot move the baseline. The f-high row is centred
    // in the 1.5 f box.
    const double extent = shaped.ascent + shaped.descent;
    const double ascent = extent > 0.0 ? p.fontSize * shaped.ascent / extent : p.fontSize;
    out._baseline = (p.boxHeight - p.fontSize) / 2.0 + ascent;

    // Everything drawn: each glyph's ink, or for very many glyphs the lines'
    // full height, with a pixel of slack for anti-aliased edges.
    qsizetype glyphCount = 0;
    for (const Glyphs& g : out._glyphs)
        glyphCount += g.run.glyphIndexes().size();
    out._painted = QRectF(0.0, 0.0, p.boxWidth, p.boxHeight);
    const QPointF origin(p.left, out._baseline);
    for (const Glyphs& g : out._glyphs) {
        QRectF ink;
        if (glyphCount <= kInkGlyphLimit) {
            const QRawFont font = g.run.rawFont();
            const QList<quint32> ids = g.run.glyphIndexes();
            const QList<QPointF> at = g.run.positions();
            for (qsizetype i = 0; i < ids.size() && i < at.size(); ++i)
                ink |= font.boundingRect(ids[i]).translated(at[i]);
            for (const QRectF& box : g.missing)
                ink |= box;
        } else {
            const QList<QPointF> at = g.run.positions();
            if (at.isEmpty())
                continue;
            const QRawFont font = g.run.rawFont();
            ink = QRectF(QPointF(at.front().x() - N, at.front().y() - 2.0 * font.ascent()),
                         QPointF(at.back().x() + 2.0 * N, at.back().y() + 2.0 * font.descent()));
        }
        if (ink.isEmpty())
            continue;
        const QRectF drawn(origin + (g.at + ink.topLeft()) * scale, ink.size() * scale);
        out._painted |= drawn.adjusted(-1.0, -1.0, 1.0, 1.0);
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
    // The glyphs were shaped at a whole size; the painter scales them to the
    // drawn size, so they land exactly where they were measured to.
    painter.translate(origin + QPointF(_placement.left, _baseline));
    if (_drawScale != 1.0)
        painter.scale(_drawScale, _drawScale);
    for (const Glyphs& g : _glyphs) {
        painter.setPen(g.color);
        painter.drawGlyphRun(g.at, g.run);
        if (!g.missing.isEmpty()) {
            // Outlined a twelfth of the box's height thick, inside the box.
            const double stroke = std::max(1.0, g.missing.front().height() / 12.0);
            painter.save();
            painter.setPen(QPen(g.color, stroke));
            painter.setBrush(Qt::NoBrush);
            for (const QRectF& box : g.missing)
                painter.drawRect(box.translated(g.at).adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2));
            painter.restore();
        }
    }
    painter.restore();
}

} // namespace tevilo
