#include "components/Animations.h"
#include "components/GlassContainer.h"
#include "ManualClock.h"
#include "NumberedWords.h"
#include "screens/reader/CloseButton.h"
#include "screens/reader/ReaderScreen.h"
#include "screens/reader/ReaderStyle.h"
#include "screens/reader/SidePanel.h"
#include "screens/reader/WordDisplay.h"
#include "ShownReader.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace tevilo;
using tevilo::testing::ManualClocks;
using tevilo::testing::numberedWords;
using tevilo::testing::ShownReader;

namespace {

struct Reader : ShownReader {
    Reader(int width, int height, const QString& text = numberedWords(200))
        : ShownReader(text, QSize(width, height))
    {
    }
    void tapAt(QPoint p) { QTest::mouseClick(screen.get(), Qt::LeftButton, {}, p); }
};

} // namespace

TEST(ReaderLayout, ArrangementFollowsTheWidth)
{
    const struct { int width; bool wide; } cases[] = {{800, false}, {801, true}, {500, false}, {1440, true}};
    for (const auto& c : cases) {
        Reader r(c.width, 700);
        EXPECT_EQ(r.screen->isWide(), c.wide) << c.width;
        EXPECT_EQ(qobject_cast<SidePanel*>(r.screen->controlsArea()) != nullptr, c.wide) << c.width;
        EXPECT_EQ(qobject_cast<GlassContainer*>(r.screen->controlsArea()) != nullptr, !c.wide) << c.width;
    }
}

TEST(ReaderLayout, BottomPanelHeightFollowsTheWindow)
{
    const struct { double height; double panel; } cases[] = {{500, 260}, {800, 336}, {1000, 420}, {1200, 420}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(readerstyle::portraitControlsHeight(c.height), c.panel) << c.height;
    Reader r(600, 800);
    r.state().togglePlayPause();
    r.state().togglePlayPause();
    EXPECT_EQ(r.screen->controlsArea()->geometry(), QRect(0, 800 - 336, 600, 336));
}

TEST(ReaderLayout, ProgressBarFillsIndexOverCount)
{
    Reader r(1000, 700);
    const struct { double index; double width; } cases[] = {{0, 0.0}, {100, 500.0}, {199, 995.0}};
    for (const auto& c : cases) {
        r.state().seekTo(c.index);
        EXPECT_DOUBLE_EQ(r.screen->progressWidth(), c.width) << c.index;
    }
}

TEST(ReaderLayout, ControlsSlideInWhenPausedAndOutWhenPlaying)
{
    for (int width : {1200, 700}) {
        Reader r(width, 800);
        QWidget* area = r.screen->controlsArea();
        EXPECT_FALSE(area->isVisible()); // just opened: hidden, without a slide
        EXPECT_EQ(r.screen->closeOpacity(), 0.0);
        r.tapAt({100, 100});
        EXPECT_TRUE(r.state().isPlaying());
        r.tapAt({100, 100});
        EXPECT_TRUE(r.state().controlsVisible());
        EXPECT_TRUE(area->isVisible());
        EXPECT_EQ(r.screen->closeOpacity(), 1.0);
        if (width > 800) {
            EXPECT_EQ(area->geometry(), QRect(width - 350, 0, 350, 800));
        }
        r.tapAt({100, 100}); // a tap while paused resumes
        EXPECT_TRUE(r.state().isPlaying());
        EXPECT_FALSE(area->isVisible());
    }
}

TEST(ReaderLayout, TicksInTheTallArrangementFollowTheControls)
{
    Reader tall(700, 800);
    EXPECT_FALSE(tall.screen->reticle().showTicks);
    tall.state().togglePlayPause();
    tall.state().togglePlayPause();
    EXPECT_TRUE(tall.screen->reticle().showTicks);
    Reader wide(1200, 800);
    EXPECT_TRUE(wide.screen->reticle().showTicks);
}

TEST(ReaderLayout, TransparentCloseButtonKeepsPlaying)
{
    Reader r(1200, 800);
    r.tapAt({100, 100});
    ASSERT_TRUE(r.state().isPlaying());
    r.clocks.advance(150);
    CloseButton* close = r.screen->closeButton();
    EXPECT_EQ(r.screen->closeOpacity(), 0.0);
    QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
    EXPECT_TRUE(r.state().isPlaying());
    EXPECT_FALSE(r.state().controlsVisible());
    // the clock restarted: a fresh full interval for the shown word
    r.clocks.advance(199);
    EXPECT_EQ(r.state().currentIndex(), 0);
    r.clocks.advance(1);
    EXPECT_EQ(r.state().currentIndex(), 1);
}

TEST(ReaderLayout, TapsOnTheShownControlsNeverReachTheReadingArea)
{
    for (int width : {1200, 700}) {
        Reader r(width, 800);
        r.tapAt({100, 100});
        r.tapAt({100, 100});
        ASSERT_TRUE(r.state().controlsVisible());
        QWidget* area = r.screen->controlsArea();
        QWidget* target = area->childAt(area->width() / 2, area->height() - 20);
        QTest::mouseClick(target ? target : area, Qt::LeftButton, {},
                          (target ? target : area)->mapFrom(area, QPoint(area->width() / 2, area->height() - 20)));
        EXPECT_TRUE(r.state().controlsVisible()) << width;
        EXPECT_FALSE(r.state().isPlaying()) << width;
    }
}

TEST(ReaderLayout, ChangingArrangementKeepsTheState)
{
    Reader r(1200, 800);
    r.state().togglePlayPause();
    r.state().togglePlayPause();
    r.state().seekTo(42);
    r.screen->resize(600, 800);
    QApplication::processEvents();
    EXPECT_FALSE(r.screen->isWide());
    EXPECT_EQ(r.state().currentIndex(), 42);
    EXPECT_TRUE(r.screen->controlsArea()->isVisible()); // in place at once
    EXPECT_EQ(r.screen->controlsArea()->y(), 800 - 336);
}

TEST(ReaderLayout, GuidesFadeWithTheSetting)
{
    Animations::setEnabled(true);
    ManualClocks clocks;
    ReaderScreen screen(numberedWords(10), clocks.factory());
    screen.resize(1000, 700);
    screen.show();
    EXPECT_EQ(screen.guideOpacity(), 1.0); // the first build does not fade
    screen.state().toggleGuides();
    // The guides pass through partial opacity on their way out, however late
    // a loaded machine delivers the animation's frames.
    bool sawPartial = false;
    const auto fadedOut = [&] {
        const double o = screen.guideOpacity();
        sawPartial = sawPartial || (o > 0.0 && o < 1.0);
        return o == 0.0;
    };
    QTRY_VERIFY_WITH_TIMEOUT(fadedOut(), 5000);
    EXPECT_TRUE(sawPartial);
    EXPECT_EQ(screen.guideOpacity(), 0.0);
    Animations::setEnabled(false);
}

TEST(ReaderLayout, WordIsCentredInTheWholeArea)
{
    Reader r(1200, 800);
    r.state().togglePlayPause();
    r.state().togglePlayPause(); // the side panel is shown; the word stays put
    const QRectF box = r.screen->wordDisplay()->wordBox();
    EXPECT_DOUBLE_EQ(box.center().y() + r.screen->wordDisplay()->y(), 400.0);
    EXPECT_EQ(r.screen->wordDisplay()->width(), 1200);
}

namespace {

// Collects the area of every paint event a widget receives.
class PaintedArea : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            region |= static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    QRegion region;
};

} // namespace

// A colour picked while paused repaints the progress bar at once, not when
// playback next moves it.
TEST(ReaderLayout, ProgressBarTakesAPickedColourAtOnce)
{
    for (int width : {1200, 700}) {
        Reader r(width, 800);
        r.state().togglePlayPause();
        r.state().togglePlayPause();
        r.state().seekTo(100);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(r.screen.get()));
        QApplication::processEvents();
        PaintedArea painted;
        r.screen->installEventFilter(&painted);
        r.state().setHighlightColor(0xFFFF5252);
        QTRY_VERIFY(painted.region.intersects(QRect(0, 0, width / 2, 2)));
        // And it is drawn in the new colour.
        const QImage shot = r.screen->grab().toImage();
        EXPECT_EQ(shot.pixel(10, 0), 0xFFFF5252u) << width;
        r.screen->removeEventFilter(&painted);
    }
}

// The side panel's shadow (black at alpha 0.5, blur radius 20, spread 5)
// darkens the reading area beside the panel, strongly next to it and fading
// to nothing some 35 pixels away.
TEST(ReaderLayout, SidePanelCastsItsShadowBesideIt)
{
    Reader r(1200, 700);
    r.state().togglePlayPause();
    r.state().togglePlayPause();
    ASSERT_TRUE(r.state().controlsVisible());
    const QImage shown = r.screen->grab().toImage();
    r.state().togglePlayPause(); // the panel goes; the same background shows
    const QImage hidden = r.screen->grab().toImage();
    const int edge = r.screen->width() - 350;
    const int y = 650; // below the guides and the word
    // The shadow's alpha at d pixels left of the panel, with the spread shape
    // ending 5 pixels out and a Gaussian of standard deviation 10.
    auto expectedAlpha = [](double d) { return 0.5 * 0.5 * std::erfc((d - 5.0) / (10.0 * std::sqrt(2.0))); };
    for (const int d : {1, 5, 15}) {
        const double ratio = double(qBlue(shown.pixel(edge - d, y))) / double(qBlue(hidden.pixel(edge - d, y)));
        EXPECT_NEAR(ratio, 1.0 - expectedAlpha(d - 0.5), 0.08) << d;
    }
    EXPECT_EQ(shown.pixel(edge - 45, y), hidden.pixel(edge - 45, y));
}

// Nothing of the tall panel is drawn outside its rounded top corners, its
// scroll bar included.
TEST(ReaderLayout, BottomPanelKeepsItsScrollBarInsideTheRoundedCorner)
{
    Reader r(420, 700);
    r.state().togglePlayPause();
    r.state().togglePlayPause();
    QWidget* panel = r.screen->controlsArea();
    ASSERT_TRUE(panel->isVisible());
    const QImage shot = r.screen->grab().toImage();
    const int top = panel->y();
    // Beside the corner's curve, and just above the panel: the same ground.
    for (const QPoint p : {QPoint(417, top + 3), QPoint(419, top + 1), QPoint(415, top + 1), QPoint(2, top + 2)}) {
        const QRgb got = shot.pixel(p);
        const QRgb above = shot.pixel(p.x(), top - 2);
        EXPECT_LE(std::abs(qRed(got) - qRed(above)) + std::abs(qGreen(got) - qGreen(above)) +
                      std::abs(qBlue(got) - qBlue(above)),
                  3)
            << p.x() << "," << p.y();
    }
}
