#include "reading/AnchorSplit.h"
#include "reading/WordPlacement.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tevilo {
namespace {

struct AnchorCase
{
    const char* name;
    QString word;
    double aperture;
    double axis;
    QString prefix, anchor, run, tail;
};

// u"" literals so the cases can spell out emoji, flags and combining marks.
const AnchorCase anchorCases[] = {
    {"one letter, initial values", u"a"_qs, 0.0, 0.45, u""_qs, u"a"_qs, u""_qs, u""_qs},
    {"one letter, full aperture, axis at the end", u"a"_qs, 1.0, 1.0, u""_qs, u"a"_qs, u""_qs, u""_qs},
    {"one letter, half aperture, axis at the start", u"a"_qs, 0.5, 0.0, u""_qs, u"a"_qs, u""_qs, u""_qs},
    {"two letters: 0.9 rounds to 1", u"of"_qs, 0.0, 0.45, u"o"_qs, u"f"_qs, u""_qs, u""_qs},
    {"ten letters: 4.5 rounds away from zero", u"abcdefghij"_qs, 0.0, 0.45, u"abcde"_qs, u"f"_qs, u""_qs, u"ghij"_qs},
    {"full aperture highlights the whole word from its first letter", u"reading"_qs, 1.0, 0.45,
     u""_qs, u"r"_qs, u"eading"_qs, u""_qs},
    {"axis at the end, no aperture: the last letter", u"reading"_qs, 0.0, 1.0, u"readin"_qs, u"g"_qs, u""_qs, u""_qs},
    {"axis at the start with a run", u"abcd"_qs, 0.5, 0.0, u""_qs, u"a"_qs, u"b"_qs, u"cd"_qs},
    {"alongside, initial values", u"alongside"_qs, 0.0, 0.45, u"alon"_qs, u"g"_qs, u""_qs, u"side"_qs},
    {"alongside, aperture 0.3", u"alongside"_qs, 0.3, 0.45, u"alo"_qs, u"n"_qs, u"gs"_qs, u"ide"_qs},
    {"an axis past the end keeps the run inside the word", u"abcd"_qs, 0.5, 2.0, u"ab"_qs, u"c"_qs, u"d"_qs, u""_qs},
    // Whole characters: the arithmetic picks a code unit, the cut takes the
    // character (grapheme cluster) that holds it.
    // a, U+1F600 as D83D DE00, b: unit 2 is the emoji's second half.
    {"emoji: the anchor unit is the second half of a pair", u"a\U0001F600b"_qs, 0.0, 0.45,
     u"a"_qs, u"\U0001F600"_qs, u""_qs, u"b"_qs},
    {"emoji: the run ends inside the second emoji and takes all of it", u"\U0001F600\U0001F600"_qs, 0.5, 0.45,
     u""_qs, u"\U0001F600"_qs, u"\U0001F600"_qs, u""_qs},
    // L = 6, a = round(2.7) = 3: the second unit of the flag's first letter.
    {"flag: both regional indicators stay together", u"ab\U0001F1EB\U0001F1F7"_qs, 0.0, 0.45,
     u"ab"_qs, u"\U0001F1EB\U0001F1F7"_qs, u""_qs, u""_qs},
    // n a i U+0308 v e: L = 6, a = 3 falls on the combining diaeresis.
    {"combining accent goes with its letter", u"nai\u0308ve"_qs, 0.0, 0.45,
     u"na"_qs, u"i\u0308"_qs, u""_qs, u"ve"_qs},
    // x, man ZWJ woman ZWJ girl (8 units), y: L = 10, a = round(4.5) = 5.
    {"ZWJ family is one letter", u"x\U0001F468\u200D\U0001F469\u200D\U0001F467y"_qs, 0.0, 0.45,
     u"x"_qs, u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_qs, u""_qs, u"y"_qs},
    // L = 7, d = 2, s = 5, a = 2 (i); the run would end at unit 4, inside the
    // emoji, and runs on to its end.
    {"run ending inside an emoji takes the emoji", u"nai\U0001F642ve"_qs, 0.2, 0.45,
     u"na"_qs, u"i"_qs, u"\U0001F642"_qs, u"ve"_qs},
    // L = 5, d = 2, s = 3, a = 2 on the first accent; the run end (unit 4)
    // is the anchor letter's own end: no run.
    {"run end inside the anchor letter leaves no run", u"ae\u0301\u0302z"_qs, 0.4, 0.6,
     u"a"_qs, u"e\u0301\u0302"_qs, u""_qs, u"z"_qs},
    {"empty word gives empty pieces", u""_qs, 0.3, 0.45, u""_qs, u""_qs, u""_qs, u""_qs},
};

TEST(AnchorSplit, PiecesFollowLengthApertureAndAxis)
{
    for (const AnchorCase& c : anchorCases) {
        SCOPED_TRACE(c.name);
        const AnchorSplit s = AnchorSplit::of(c.word, c.aperture, c.axis);
        EXPECT_EQ(s.prefix, c.prefix);
        EXPECT_EQ(s.anchor, c.anchor);
        EXPECT_EQ(s.run, c.run);
        EXPECT_EQ(s.tail, c.tail);
        // The pieces always put the word back together, with the anchor
        // letter where the prefix ends.
        EXPECT_EQ(s.prefix + s.anchor + s.rest(), c.word);
        EXPECT_EQ(s.anchorIndex, s.prefix.size());
    }
}

// A letter with more combining marks than a short look around it would see,
// and a word far longer than any screen: the cut is still whole characters.
TEST(AnchorSplit, LongClustersAndLongWordsStayWhole)
{
    const QString marks(300, QChar(0x0301));
    const QString word = u"ab"_qs + u"e"_qs + marks + u"cd"_qs;
    const AnchorSplit s = AnchorSplit::of(word, 0.0, 0.45);
    EXPECT_EQ(s.prefix, u"ab"_qs);
    EXPECT_EQ(s.anchor, u"e"_qs + marks);
    EXPECT_EQ(s.tail, u"cd"_qs);

    QString huge;
    for (int i = 0; i < 200000; ++i)
        huge += u"x\U0001F642"_qs;
    const AnchorSplit h = AnchorSplit::of(huge, 0.3, 0.45);
    EXPECT_EQ(h.prefix + h.anchor + h.run + h.tail, huge);
    for (const QString* piece : {&h.prefix, &h.anchor, &h.run, &h.tail}) {
        ASSERT_FALSE(piece->isEmpty());
        EXPECT_FALSE(piece->front().isLowSurrogate());
        EXPECT_FALSE(piece->back().isHighSurrogate());
    }
}

TEST(AnchorSplit, TinyApertureHighlightsOnlyTheAnchorLetterUpToAHundredLetters)
{
    for (int length = 1; length <= 100; ++length) {
        SCOPED_TRACE(length);
        const QString word(length, QLatin1Char('x'));
        const AnchorSplit s = AnchorSplit::of(word, 0.01, 0.45);
        EXPECT_EQ(s.anchor.size(), 1);
        EXPECT_TRUE(s.run.isEmpty());
        // With one letter highlighted, s = L - 1 letters share the axis.
        EXPECT_EQ(s.anchorIndex, qsizetype(std::round((length - 1) * 0.45)));
    }
}

struct PlacementCase
{
    const char* name;
    PieceWidths widths;
    double W;
    bool autoResize;
    double k, S, x, f;
};

const PlacementCase placementCases[] = {
    // The two worked examples.
    {"fits: anchor middle on the focus point", {120, 30, 150}, 800, true, 1.0, 300, 265, 64},
    {"shrunk to the width, from the left edge", {200, 40, 260}, 400, true, 0.8, 400, 0, 51.2},
    // Anchor placement would start the shrunk word at 192.5; it fills the box.
    {"shrunk with a short prefix still starts at the left edge", {10, 10, 780}, 400, true, 0.5, 400, 0, 32},
    {"fits, prefix wider than half: clamped to the left edge", {390, 40, 10}, 800, true, 1.0, 440, 0, 64},
    {"fits, long rest: clamped to the right edge", {10, 40, 500}, 800, true, 1.0, 550, 250, 64},
    {"no width: shrunk to nothing, size floored at 1", {120, 30, 150}, 0, true, 0.0, 0, 0, 1},
    {"no width and a word of no width", {0, 0, 0}, 0, true, 1.0, 0, 0, 64},
    {"auto-resize off: wider word keeps its size and reaches past both edges", {600, 40, 600}, 800, false,
     1.0, 1240, -220, 64},
    {"auto-resize off: no clamp at the left edge", {390, 40, 10}, 800, false, 1.0, 440, -10, 64},
};

TEST(WordPlacement, FitsAndPlacesTheMeasuredWord)
{
    for (const PlacementCase& c : placementCases) {
        SCOPED_TRACE(c.name);
        const WordPlacement p = WordPlacement::place(c.widths, c.W, 64.0, c.autoResize);
        EXPECT_NEAR(p.scale, c.k, 1e-12);
        EXPECT_NEAR(p.width, c.S, 1e-9);
        EXPECT_NEAR(p.left, c.x, 1e-9);
        EXPECT_NEAR(p.fontSize, c.f, 1e-9);
        EXPECT_DOUBLE_EQ(p.boxWidth, c.W);
        EXPECT_NEAR(p.boxHeight, 1.5 * c.f, 1e-9);
    }
}

TEST(WordPlacement, WhereNoEdgeInterferesTheAnchorMiddleIsOnTheFocusPoint)
{
    struct Case
    {
        PieceWidths widths;
        double W;
        bool autoResize;
    } cases[] = {
        {{120, 30, 150}, 800, true},
        {{0, 37.5, 0}, 333, true},
        {{600, 40, 600}, 800, false},
        {{0, 40, 2000}, 300, false},
    };
    for (const Case& c : cases) {
        const WordPlacement p = WordPlacement::place(c.widths, c.W, 64.0, c.autoResize);
        EXPECT_NEAR(p.left + p.scale * (c.widths.prefix + c.widths.anchor / 2), c.W / 2, 1e-9);
    }
}

} // namespace
} // namespace tevilo
