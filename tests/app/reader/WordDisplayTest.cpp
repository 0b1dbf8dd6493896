#include "screens/reader/AlignedWord.h"
#include "screens/reader/WordDisplay.h"
#include "theme/FontLoader.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace tevilo {
namespace {

const char16_t* const families[] = {u"Roboto Mono", u"Inter",  u"Merriweather", u"Montserrat",
                                    u"Playfair Display", u"Lato", u"Oswald"};

WordStyle styleFor(const QString& family, bool bold, bool autoResize)
{
    WordStyle s;
    s.fontFamily = family;
    s.boldAnchor = bold;
    s.autoResize = autoResize;
    s.highlightColor = 0xFF00FF00; // green: the dim pieces are grey, so G - R picks out the anchor
    return s;
}

// The horizontal centre of the anchor letter's ink: green minus red is the
// anchor's coverage, and is 0 on the grey dim letters and the black ground.
std::optional<double> anchorInkCentre(const QImage& image)
{
    double sum = 0.0;
    double weighted = 0.0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int w = qGreen(row[x]) - qRed(row[x]);
            if (w > 0) {
                sum += w;
                weighted += w * (x + 0.5);
            }
        }
    }
    if (sum == 0.0)
        return std::nullopt;
    return weighted / sum;
}

QImage blackImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    return image;
}

// The word is drawn by the widget; the reference is the anchor letter alone,
// drawn straight with QPainter so that the middle of its advance is exactly
// at half the width. Where the two inks coincide, so do the advances' middles.
TEST(WordDisplay, AnchorLetterAdvanceIsCentredOnHalfTheWidthInEveryFamily)
{
    const struct
    {
        const char* name;
        QString word;
        int width;
        bool autoResize;
    } cases[] = {
        {"a word that fits", u"alongside"_qs, 800, true},
        {"a word wider than the display, auto-resize off", u"uncharacteristically"_qs, 300, false},
    };
    for (const char16_t* family : families) {
        for (const bool bold : {false, true}) {
            for (const auto& c : cases) {
                SCOPED_TRACE(testing::Message() << QString::fromUtf16(family).toStdString()
                                                << (bold ? " 900 " : " 400 ") << c.name);
                const WordStyle style = styleFor(QString::fromUtf16(family), bold, c.autoResize);
                WordDisplay display;
                display.resize(c.width, 200);
                display.setWord(c.word, style);
                const AlignedWord& laid = display.layout();
                ASSERT_FALSE(laid.isEmpty());
                EXPECT_EQ(laid.placement().fontSize, 64.0);
                if (!c.autoResize) {
                    // Past both edges, not shifted inside.
                    EXPECT_LT(laid.placement().left, 0.0);
                    EXPECT_GT(laid.placement().left + laid.placement().width, c.width);
                }

                QImage drawn = blackImage(display.size());
                display.render(&drawn, {}, {}, QWidget::RenderFlags());

                const WordTextStyle anchorStyle = style.anchorStyle(64.0);
                const double advance = QFontMetricsF(anchorStyle.font).horizontalAdvance(laid.split().anchor);
                QImage reference = blackImage(display.size());
                {
                    QPainter p(&reference);
                    p.setFont(anchorStyle.font);
                    p.setPen(anchorStyle.color);
                    p.drawText(QPointF(c.width / 2.0 - advance / 2.0, 120.0), laid.split().anchor);
                }

                const auto got = anchorInkCentre(drawn);
                const auto want = anchorInkCentre(reference);
                ASSERT_TRUE(got && want);
                // Qt's drawText places heavy faces on a coarser sub-pixel
                // grid than a glyph run; the exact check is the next test's.
                EXPECT_NEAR(*got, *want, bold ? 1.0 : 0.5);
            }
        }
    }
}

// Everything the display paints lies inside the rectangle it reports, so the
// screen may repaint just that rectangle when the word changes.
TEST(WordDisplay, InkStaysInsideThePaintedRectangle)
{
    const struct
    {
        QString word;
        bool autoResize;
        int width;
    } cases[] = {
        {u"Ångström-fjord"_qs, true, 900},
        {u"Ångström-fjord"_qs, true, 200}, // shrunk
        {u"Ågjy"_qs, false, 40},            // reaches past both sides
    };
    for (const char16_t* family : families) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << QString::fromUtf16(family).toStdString() << " "
                                            << c.word.toStdString() << " " << c.width);
            WordStyle style = styleFor(QString::fromUtf16(family), true, c.autoResize);
            style.aperture = 0.3;
            const AlignedWord word = AlignedWord::layout(c.word, style, c.width);
            const QPoint margin(300, 300);
            QImage image = blackImage(QSize(c.width, int(word.boxSize().height())) + QSize(600, 600));
            {
                QPainter p(&image);
                word.paint(p, margin);
            }
            const QRect allowed = word.paintedRect().translated(margin).toAlignedRect();
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if ((image.pixel(x, y) & 0xFFFFFF) != 0) {
                        ASSERT_TRUE(allowed.contains(x, y)) << x << "," << y;
                    }
                }
            }
        }
    }
}

TEST(WordDisplay, BoxIsTheWidthByOneAndAHalfTimesTheDrawnSize)
{
    WordDisplay display;
    display.setWord(u"alongside"_qs, WordStyle{});
    EXPECT_TRUE(display.hasHeightForWidth());
    EXPECT_EQ(display.heightForWidth(800), 96);
    EXPECT_EQ(display.sizeHint().height(), 96);
    EXPECT_NEAR(display.sizeHint().width(), display.layout().widths().total(), 1.0);

    // Shrunk to a quarter of its natural width: a quarter of the height.
    const double natural = AlignedWord::layout(u"alongside"_qs, WordStyle{}, 10000).widths().total();
    const int quarter = int(natural / 4);
    EXPECT_NEAR(display.heightForWidth(quarter), 96.0 * quarter / natural, 1.0);
    EXPECT_EQ(display.heightForWidth(0), 2); // floored at size 1: 1.5 high

    WordStyle fixed;
    fixed.autoResize = false;
    display.setWord(u"alongside"_qs, fixed);
    EXPECT_EQ(display.heightForWidth(quarter), 96);
}

// Renders at four device pixels per logical pixel, so that ink edges are
// found to a quarter of a pixel.
constexpr int kFine = 4;

QImage fineImage(double width, double height)
{
    QImage image(QSize(int(std::ceil(width * kFine)), int(std::ceil(height * kFine))),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kFine);
    image.fill(Qt::black);
    return image;
}

// The right edge of all ink, in logical pixels.
double inkRight(const QImage& image)
{
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = 0; y < image.height(); ++y)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0)
                return double(x + 1) / kFine;
    return 0.0;
}

// The weighted middle of the anchor letter's ink (green minus red), in
// logical pixels.
double fineAnchorCentre(const QImage& image)
{
    const auto c = anchorInkCentre(image);
    return c ? *c / kFine : -1.0;
}

// A shrunk word is drawn at a fractional size, at exactly that size: its ink
// ends at the right edge of the box it was shrunk to, and its anchor letter
// lies where the arithmetic put it. (Rounding the drawn size to whole pixels
// drew the 45-letter word below 12 px past a 500 px box.)
TEST(WordDisplay, ShrunkWordEndsAtTheEdgeAndItsAnchorLetterWhereComputed)
{
    const QString word = u"pneumonoultramicroscopicsilicovolcanoconiosis"_qs;
    const double widths[] = {500.0, 333.5, 777.0};
    for (const char16_t* family : families) {
        for (const double W : widths) {
            for (const bool bold : {false, true}) {
                SCOPED_TRACE(testing::Message() << QString::fromUtf16(family).toStdString() << " W=" << W
                                                << (bold ? " 900" : " 400"));
                const WordStyle style = styleFor(QString::fromUtf16(family), bold, true);
                const AlignedWord laid = AlignedWord::layout(word, style, W);
                const WordPlacement& p = laid.placement();
                ASSERT_LT(p.scale, 1.0);
                ASSERT_NE(p.fontSize, std::round(p.fontSize));
                EXPECT_NEAR(p.left, 0.0, 1e-9);

                QImage image = fineImage(W + 60.0, p.boxHeight + 40.0);
                {
                    QPainter painter(&image);
                    laid.paint(painter, QPointF(0.0, 20.0));
                }

                // Where the last letter's ink ends at that size: its advance ends
                // at W, less its right side bearing scaled down from the size the
                // font gives exactly.
                const QFont whole = FontLoader::font(style.fontFamily, 400, 64);
                const QString last = word.right(1);
                const QFontMetricsF wholeMetrics(whole);
                const double bearing = wholeMetrics.horizontalAdvance(last) - wholeMetrics.boundingRect(last).right();
                EXPECT_NEAR(inkRight(image), W - bearing * p.fontSize / 64.0, 0.5);

                // The anchor letter's ink, against the same letter drawn alone at
                // the whole size with its advance's middle at a known point.
                const WordTextStyle lit = style.anchorStyle(64.0);
                const QString anchor = laid.split().anchor;
                QImage alone = fineImage(400.0, 200.0);
                {
                    QPainter painter(&alone);
                    painter.setFont(lit.font);
                    painter.setPen(lit.color);
                    const double half = QFontMetricsF(lit.font).horizontalAdvance(anchor) / 2.0;
                    painter.drawText(QPointF(200.0 - half, 120.0), anchor);
                }
                const double offset = (fineAnchorCentre(alone) - 200.0) * p.fontSize / 64.0;
                const double computed = p.left + p.scale * (laid.widths().prefix + laid.widths().anchor / 2.0);
                EXPECT_NEAR(fineAnchorCentre(image) - offset, computed, 0.5);
            }
        }
    }
}

// The word drawn in one colour (the highlight set to the dim colour) against
// a reference drawn by Qt in one go: the same pixels.
QImage drawnInOneColour(const AlignedWord& laid, QSize size)
{
    QImage image = blackImage(size);
    QPainter painter(&image);
    laid.paint(painter);
    return image;
}

// How two drawings of the same word differ, independently of small
// differences in rasterising: the horizontal extent of the ink (columns with
// any clearly lit pixel), and the share of the column-by-column ink that does
// not coincide.
struct InkProfile
{
    int left = -1;
    int right = -1;
    std::vector<double> columns;
};

InkProfile profileOf(const QImage& image)
{
    InkProfile out;
    out.columns.assign(size_t(image.width()), 0.0);
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const int v = qGray(image.pixel(x, y));
            out.columns[size_t(x)] += v;
            if (v > 8) {
                if (out.left < 0)
                    out.left = x;
                out.right = x;
            }
        }
    }
    return out;
}

void expectSameInk(const QImage& got, const QImage& want)
{
    const InkProfile a = profileOf(got);
    const InkProfile b = profileOf(want);
    ASSERT_GE(b.left, 0);
    EXPECT_NEAR(a.left, b.left, 1);
    EXPECT_NEAR(a.right, b.right, 1);
    double total = 0.0;
    double apart = 0.0;
    for (size_t x = 0; x < a.columns.size(); ++x) {
        total += b.columns[x];
        apart += std::abs(a.columns[x] - b.columns[x]);
    }
    EXPECT_LT(apart / total, 0.1);
}

WordStyle oneColour(const QString& family)
{
    WordStyle s = styleFor(family, false, false);
    s.highlightColor = 0x4DFFFFFF; // the dim colour
    return s;
}

// The run and the tail are one line: a kerning pair across their seam keeps
// its kerning, in the measured width and in the drawing.
TEST(WordDisplay, KerningPairAcrossTheRunAndTailSeamIsKept)
{
    const struct
    {
        QString word;
        QString rest;
    } cases[] = {{u"xTo"_qs, u"To"_qs}, {u"xLT"_qs, u"LT"_qs}, {u"xAV"_qs, u"AV"_qs}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        WordStyle style = oneColour(u"Inter"_qs);
        style.aperture = 0.5; // d = 2: the run is one letter
        style.axis = 0.0;
        const AlignedWord laid = AlignedWord::layout(c.word, style, 600);
        ASSERT_EQ(laid.split().run, c.rest.left(1));
        ASSERT_EQ(laid.split().tail, c.rest.mid(1));

        const QFont font = style.dimStyle(64).font;
        const QFontMetricsF fm(font);
        const double kerned = fm.horizontalAdvance(c.rest);
        ASSERT_LT(kerned, fm.horizontalAdvance(c.rest.left(1)) + fm.horizontalAdvance(c.rest.mid(1)) - 1.0);
        EXPECT_NEAR(laid.widths().rest, kerned, 0.01);

        const QSize size(600, 96);
        QImage reference = blackImage(size);
        {
            QPainter painter(&reference);
            painter.setFont(font);
            painter.setPen(style.dimStyle(64).color);
            const double at = laid.anchorLeft();
            painter.drawText(QPointF(at, laid.baseline()), laid.split().anchor);
            painter.drawText(QPointF(at + laid.anchorAdvance(), laid.baseline()), c.rest);
        }
        expectSameInk(drawnInOneColour(laid, size), reference);
    }
}

// A word with right-to-left letters is one bidirectional line: its letters
// keep their order and Arabic letters their joined forms (the drawing is the
// word as Qt draws it whole), and the anchor letter's glyph, wherever it
// lands, has its middle on the focus point.
TEST(WordDisplay, RightToLeftWordsStayWholeWithTheAnchorGlyphOnTheFocusPoint)
{
    const QString words[] = {u"\u05E9\u05DC\u05D5\u05DD"_qs, u"\u0645\u0631\u062D\u0628\u0627"_qs,
                             u"\u0627\u0644\u0639\u0631\u0628\u064A\u0629"_qs};
    for (const QString& word : words) {
        SCOPED_TRACE(word.toStdString());
        WordStyle style = oneColour(u"Inter"_qs);
        style.fontSize = 120.0;
        style.autoResize = true;
        const double W = 1200.0;
        const AlignedWord laid = AlignedWord::layout(word, style, W);
        ASSERT_TRUE(laid.isBidirectional());
        EXPECT_NEAR(laid.anchorLeft() + laid.anchorAdvance() / 2.0, W / 2.0, 0.5);
        EXPECT_GT(laid.anchorAdvance(), 5.0);

        // Joined letters are narrower or wider than the same letters apart;
        // the word's width is that of the whole word shaped at once.
        const QFont font = style.dimStyle(120).font;
        const QFontMetricsF fm(font);
        const double whole = fm.horizontalAdvance(word);
        double apart = 0.0;
        for (const QChar c : word)
            apart += fm.horizontalAdvance(c);
        EXPECT_NEAR(laid.widths().total(), whole, 2.5);
        if (word.front().script() == QChar::Script_Arabic) {
            EXPECT_GT(std::abs(apart - whole), 10.0);
        }

        // Hebrew letters do not join: the drawing is Qt's own, letter for
        // letter, so the order is right.
        if (word.front().script() == QChar::Script_Hebrew) {
            const QSize size(int(W), int(laid.boxSize().height()));
            QImage reference = blackImage(size);
            {
                QPainter painter(&reference);
                painter.setFont(font);
                painter.setPen(style.dimStyle(120).color);
                painter.drawText(QPointF(laid.placement().left, laid.baseline()), word);
            }
            expectSameInk(drawnInOneColour(laid, size), reference);
        }
        const QSize size(int(W), int(laid.boxSize().height()));

        // In its own colour the anchor letter's ink lies on the focus point.
        style.highlightColor = 0xFF00FF00;
        QImage lit = blackImage(size);
        {
            QPainter painter(&lit);
            AlignedWord::layout(word, style, W).paint(painter);
        }
        const auto centre = anchorInkCentre(lit);
        ASSERT_TRUE(centre);
        EXPECT_NEAR(*centre, W / 2.0, laid.anchorAdvance() / 2.0);
    }
}

// A word far wider than any screen: only its visible part is shaped, and it
// still reaches across the box with its anchor letter on the focus point.
TEST(WordDisplay, VeryLongWordShowsItsVisiblePartAroundTheAnchorLetter)
{
    QString word;
    for (int i = 0; i < 40000; ++i)
        word += QChar(u'a' + (i * 7) % 26);
    for (const bool autoResize : {false, true}) {
        SCOPED_TRACE(autoResize);
        WordStyle style = styleFor(u"Lato"_qs, true, autoResize);
        const double W = 700.0;
        const AlignedWord laid = AlignedWord::layout(word, style, W);
        EXPECT_TRUE(laid.isClipped());
        if (!autoResize) {
            EXPECT_NEAR(laid.anchorLeft() + laid.anchorAdvance() / 2.0, W / 2.0, 1e-6);
        } else {
            EXPECT_EQ(laid.placement().fontSize, 1.0);
        }
        QImage image = blackImage(QSize(int(W), int(laid.boxSize().height()) + 40));
        {
            QPainter painter(&image);
            laid.paint(painter, QPointF(0, 20));
        }
        // Ink in the first and the last ten pixels.
        bool left = false;
        bool right = false;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < 10; ++x) {
                left = left || (image.pixel(x, y) & 0xFFFFFF) != 0;
                right = right || (image.pixel(image.width() - 1 - x, y) & 0xFFFFFF) != 0;
            }
        EXPECT_TRUE(left);
        EXPECT_TRUE(right);
    }
}

TEST(WordDisplay, EmptyWordHasNoSizeAndPaintsNothing)
{
    WordDisplay display;
    display.resize(400, 100);
    display.setWord(QString(), WordStyle{});
    EXPECT_EQ(display.sizeHint(), QSize(0, 0));
    EXPECT_EQ(display.heightForWidth(400), 0);
    EXPECT_TRUE(display.paintedRect().isEmpty());
    QImage image = blackImage(display.size());
    display.render(&image, {}, {}, QWidget::RenderFlags());
    EXPECT_EQ(image, blackImage(display.size()));
}

// Counts the paint events a widget receives and the area they covered.
class PaintSpy : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++count;
            region |= static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
    void reset()
    {
        count = 0;
        region = QRegion();
    }
    int count = 0;
    QRegion region;
};

TEST(WordDisplay, RepaintsOnlyTheWordAndOnlyWhenSomethingChanged)
{
    QWidget screen;
    screen.resize(1000, 400);
    WordDisplay display(&screen);
    display.setGeometry(0, 0, 1000, 400);
    display.setWord(u"alongside"_qs, WordStyle{});
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    PaintSpy spy;
    display.installEventFilter(&spy);
    QApplication::processEvents();
    spy.reset();

    display.setWord(u"alongside"_qs, WordStyle{});
    QApplication::processEvents();
    EXPECT_EQ(spy.count, 0);

    const QRect before = display.paintedRect();
    WordStyle red;
    red.highlightColor = 0xFFFF0000;
    display.setWord(u"of"_qs, red);
    const QRect after = display.paintedRect();
    QTRY_VERIFY(spy.count > 0);
    // QRegion::contains(QRect) only tests overlap: compare by subtraction.
    EXPECT_TRUE(spy.region.subtracted(QRegion(before) | after).isEmpty());
    EXPECT_FALSE(QRegion(display.rect()).subtracted(spy.region).isEmpty());
}

// A character that no installed font has is drawn as the field draws it,
// Qt's box for a missing glyph, measured and anchored like any glyph: as the
// anchor it shows in the highlight colour, beside other letters it leaves no
// blank gap.
TEST(WordDisplay, ACharacterNoFontHasStillHasInk)
{
    // Unassigned, so in no font (a character in a private area may be in
    // the icon font).
    const QString missing = QString(QChar(0x0378));
    const struct {
        const char* name;
        QString word;
    } cases[] = {
        {"alone, as the anchor", missing},
        {"among letters", u"ab"_qs + missing + u"cd"_qs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WordDisplay display;
        display.resize(800, 200);
        display.setWord(c.word, styleFor(u"Inter"_qs, false, true));
        ASSERT_FALSE(display.layout().isEmpty());
        QImage drawn = blackImage(display.size());
        display.render(&drawn, {}, {}, QWidget::RenderFlags());
        if (c.word == missing) {
            EXPECT_TRUE(anchorInkCentre(drawn)) << "no highlighted ink for the anchor";
            continue;
        }
        // Every column between the first and the last ink has ink somewhere
        // near it: a glyph drawn as nothing leaves a gap as wide as its advance.
        int first = -1, last = -1, widestGap = 0, gap = 0;
        for (int x = 0; x < drawn.width(); ++x) {
            bool lit = false;
            for (int y = 0; y < drawn.height() && !lit; ++y)
                lit = qGray(drawn.pixel(x, y)) > 40;
            if (lit) {
                if (first < 0)
                    first = x;
                last = x;
                widestGap = std::max(widestGap, gap);
                gap = 0;
            } else if (first >= 0) {
                ++gap;
            }
        }
        ASSERT_GE(first, 0);
        EXPECT_LT(widestGap, 20) << "a blank gap between the letters";
    }
}

} // namespace
} // namespace tevilo
