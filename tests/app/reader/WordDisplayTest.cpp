#include "AlignedWord.h"
#include "FontLoader.h"
#include "WordDisplay.h"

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
                display._buildAlignedWord(c.word, style);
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
                EXPECT_NEAR(*got, *want, 1.0);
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
    display._buildAlignedWord(u"alongside"_qs, WordStyle{});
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
    display._buildAlignedWord(u"alongside"_qs, fixed);
    EXPECT_EQ(display.heightForWidth(quarter), 96);
}

// A shrunk word is drawn at a fractional size; the letters must come out at
// that size (not rounded, not resolved at another resolution), or the word
// would no longer fill the width it was shrunk to.
TEST(WordDisplay, ShrunkWordIsDrawnAtTheShrunkSize)
{
    for (const char16_t* family : families) {
        SCOPED_TRACE(QString::fromUtf16(family).toStdString());
        WordStyle style = styleFor(QString::fromUtf16(family), true, true);
        const QString word = u"incomprehensibilities"_qs;
        const double natural = AlignedWord::layout(word, style, 100000).widths().total();
        const AlignedWord shrunk = AlignedWord::layout(word, style, std::floor(natural * 0.37));
        const WordPlacement& p = shrunk.placement();
        ASSERT_LT(p.scale, 0.38);
        EXPECT_NEAR(shrunk.anchorLeft(), p.left + p.scale * shrunk.widths().prefix, 0.02 * p.width);
        EXPECT_NEAR(shrunk.anchorAdvance(), p.scale * shrunk.widths().anchor, 0.05 * shrunk.widths().anchor);
    }
}

TEST(WordDisplay, EmptyWordHasNoSizeAndPaintsNothing)
{
    WordDisplay display;
    display.resize(400, 100);
    display._buildAlignedWord(QString(), WordStyle{});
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
    display._buildAlignedWord(u"alongside"_qs, WordStyle{});
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    PaintSpy spy;
    display.installEventFilter(&spy);
    QApplication::processEvents();
    spy.reset();

    display._buildAlignedWord(u"alongside"_qs, WordStyle{});
    QApplication::processEvents();
    EXPECT_EQ(spy.count, 0);

    const QRect before = display.paintedRect();
    WordStyle red;
    red.highlightColor = 0xFFFF0000;
    display._buildAlignedWord(u"of"_qs, red);
    const QRect after = display.paintedRect();
    QTRY_VERIFY(spy.count > 0);
    // QRegion::contains(QRect) only tests overlap: compare by subtraction.
    EXPECT_TRUE(spy.region.subtracted(QRegion(before) | after).isEmpty());
    EXPECT_FALSE(QRegion(display.rect()).subtracted(spy.region).isEmpty());
}

} // namespace
} // namespace tevilo
