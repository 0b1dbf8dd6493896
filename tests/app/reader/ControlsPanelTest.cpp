/*
 * Drives the reader's controls panel through real clicks and key presses and checks that each
 * control, the reader state, the labels and the playback clock agree. A test builds a Reader,
 * which starts paused with its controls shown, acts on a widget from the panel, then reads the
 * result back from both the state and the widget. Time is manual: playback moves when a test
 * advances the clocks, and the counts of clocks made and running show whether an action started,
 * stopped or replaced one. The new-session test instead goes through a Navigator and HomeScreen,
 * because it checks what outlives a reader.
 */
#include "components/Animations.h"
#include "components/CollapsibleSection.h"
#include "components/IconButton.h"
#include "components/MultiLineField.h"
#include "components/RaisedButton.h"
#include "components/Slider.h"
#include "components/TextIconButton.h"
#include "Navigator.h"
#include "NumberedWords.h"
#include "screens/home/HomeScreen.h"
#include "screens/reader/CloseButton.h"
#include "screens/reader/ControlsPanel.h"
#include "screens/reader/ReaderScreen.h"
#include "screens/reader/StylePanel.h"
#include "screens/reader/WordDisplay.h"
#include "ShownReader.h"
#include "text/WordList.h"
#include "theme/FontLoader.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace tevilo;
using tevilo::testing::ManualClocks;
using tevilo::testing::ShownReader;
using tevilo::testing::numberedWords;

namespace {

// Opaque ARGB. Serves both as the colour of a toggle that is on and as the highlight colour a
// fresh session starts with.
constexpr QRgb kTeal = 0xFF4DD6C8;
// Built with fromRgba because the QColor constructor that takes a QRgb drops the alpha and would
// make this plain white.
const QColor kOff = QColor::fromRgba(0x8AFFFFFF); // white at 54 %

// Paused with its controls shown.
struct Reader : ShownReader {
    // The default width of 1200 gives the wide layout with the style section inline; at 700 the
    // panel offers a style settings button instead.
    explicit Reader(const QString& text, QSize size = {1200, 800})
        : ShownReader(text, size)
    {
        // Tests that need a running clock must call dismissControlsAndPlay() themselves.
        pauseWithControls();
    }
    // A null point means the widget's centre. QPoint(0, 0) is null too, so a click meant for the
    // top left corner would land in the middle; clicks at the left edge pass a non-zero y.
    void click(QWidget* w, QPoint at = {}) { QTest::mouseClick(w, Qt::LeftButton, {}, at.isNull() ? w->rect().center() : at); }
};

// Whether one of the panel's labels shows exactly `text`.
bool shows(ControlsPanel* panel, const QString& text)
{
    // Searches the whole tree below the panel and does not ask whether a label is visible. The
    // match is exact, so "63 RATE" is not found in "163 RATE".
    for (QLabel* l : panel->findChildren<QLabel*>())
        if (l->text() == text)
            return true;
    return false;
}

} // namespace

TEST(ControlsPanel, PercentageCounterAndTimelineFollowThePosition)
{
    // The percentages fit index / words * 100 in doubles with the fraction cut off. 29 / 100 * 100
    // comes to 28.999..., hence 28 %, and 57 and 58 fall one short in the same way, while 50 and
    // 99 come out whole. Rounding, or multiplying before dividing, would break these rows. The
    // last word of a text stays below 100 %.
    const struct { int words; qint64 index; QString percent; } cases[] = {
        {4, 0, QStringLiteral("0%")},     {4, 3, QStringLiteral("75%")},    {100, 29, QStringLiteral("28%")},
        {100, 57, QStringLiteral("56%")}, {100, 58, QStringLiteral("57%")}, {100, 50, QStringLiteral("50%")},
        {100, 99, QStringLiteral("99%")}, {1, 0, QStringLiteral("0%")},
    };
    for (const auto& c : cases) {
        Reader r(numberedWords(c.words));
        r.state().seekTo(double(c.index));
        ControlsPanel* p = r.panel();
        EXPECT_EQ(p->percentage()->text(), c.percent) << c.words << " " << c.index;
        // The counter shows the zero-based index, so the first word is "Word 0".
        EXPECT_EQ(p->counter()->text(), QStringLiteral("Word %1").arg(c.index)) << c.words << " " << c.index;
        EXPECT_EQ(p->timeline()->minimum(), 0.0);
        // The timeline spans indices, not a count: four words give 0 to 3, and one word gives the
        // empty range 0 to 0.
        EXPECT_EQ(p->timeline()->maximum(), double(c.words - 1)) << c.words;
        EXPECT_EQ(p->timeline()->value(), double(c.index));
    }
    // An empty list counts as one word rather than dividing by zero.
    EXPECT_EQ(ControlsPanel::percentRead(0, 0), 0);
}

// A text longer than the reader splits at once: the panel, made hidden while
// a worker splits the rest, counts every phrase once it shows.
TEST(ControlsPanel, CountsEveryPhraseOfALongTextOnceShown)
{
    QString text;
    // size() counts UTF-16 units, and the loop may overshoot by up to one line.
    while (text.size() < 100000)
        text += QString::fromUtf16(u"私は日本語を話します。毎朝六時に起きて、公園を三十分ほど散歩している。\n");
    // Splitting the same text directly gives the full count to hold the panel against, whatever
    // the reader had split when it opened.
    const qsizetype count = WordList::split(text).size();
    Reader r(text);
    EXPECT_EQ(r.panel()->timeline()->maximum(), double(count - 1));
    r.state().seekTo(double(count - 1));
    // (count - 1) / count is cut to 99 for any count of at least 100, so this also fails if the
    // panel still divides by a smaller, partial count.
    EXPECT_EQ(r.panel()->percentage()->text(), QStringLiteral("99%"));
    EXPECT_EQ(r.panel()->counter()->text(), QStringLiteral("Word %1").arg(count - 1));
}

TEST(ControlsPanel, OneWordTimelineKeepsItsThumbAtTheStart)
{
    Reader r(QStringLiteral("solo"));
    Slider* timeline = r.panel()->timeline();
    EXPECT_EQ(timeline->maximum(), 0.0);
    // Minimum and maximum are both 0 here, so mapping a value to a position must not divide by the
    // range; the thumb belongs at the track's left edge.
    EXPECT_EQ(timeline->xForValue(timeline->value()), timeline->trackRect().left());
    // A press anywhere on the empty range asks nothing and moves nothing.
    r.click(timeline, {timeline->width() - 5, timeline->height() / 2});
    EXPECT_EQ(r.state().currentIndex(), 0);
    EXPECT_EQ(r.panel()->percentage()->text(), QStringLiteral("0%"));
    EXPECT_EQ(r.panel()->counter()->text(), QStringLiteral("Word 0"));
}

TEST(ControlsPanel, DraggingTheTimelineSeeksToWholeWords)
{
    Reader r(numberedWords(100));
    Slider* timeline = r.panel()->timeline();
    // Cutting to a whole pixel shifts the value a little away from 41.6, so the expected word is
    // worked out again from x below.
    const int x = int(timeline->xForValue(41.6));
    r.click(timeline, {x, timeline->height() / 2});
    // The cast drops the fraction: a press at 41.5 seeks to word 41, not 42.
    EXPECT_EQ(r.state().currentIndex(), qint64(timeline->valueAtX(x)));
    EXPECT_EQ(timeline->value(), double(r.state().currentIndex())); // pushed back whole
    QTest::keyClick(timeline, Qt::Key_End);
    EXPECT_EQ(r.state().currentIndex(), 99);
    EXPECT_EQ(r.panel()->percentage()->text(), QStringLiteral("99%"));
}

TEST(ControlsPanel, RateAndScaleLabelsRoundHalvesAwayFromZero)
{
    Reader r(numberedWords(10));
    // 62.5 tells rounding away from zero (63) from rounding to even (62). 62.4999 catches rounding
    // in two steps, first to 62.5 and then to 63. The values lie within both sliders' ranges, 60
    // to 1000 for the rate and 24 to 200 for the scale.
    const struct { double value; QString rate; QString scale; } cases[] = {
        {62.5, QStringLiteral("63 RATE"), QStringLiteral("63 SCALE")},
        {62.4, QStringLiteral("62 RATE"), QStringLiteral("62 SCALE")},
        {62.4999, QStringLiteral("62 RATE"), QStringLiteral("62 SCALE")},
        {199.5, QStringLiteral("200 RATE"), QStringLiteral("200 SCALE")},
    };
    for (const auto& c : cases) {
        r.state().setSpeed(c.value);
        r.state().setFontSize(c.value);
        EXPECT_TRUE(shows(r.panel(), c.rate)) << c.value;
        EXPECT_TRUE(shows(r.panel(), c.scale)) << c.value;
        EXPECT_EQ(r.state().wpm(), c.value); // the label rounds, the record does not
    }
}

TEST(ControlsPanel, ScaleAtEitherEndStoresExactlyTheEnd)
{
    Reader r(numberedWords(10));
    Slider* scale = r.panel()->scale();
    const int y = scale->height() / 2;
    // The cases share one reader and run in order. Expected values alternate between 200 and 24,
    // so each case starts at the opposite end and cannot pass by leaving the slider where it was.
    // The repeated key presses go on after the end is reached, which checks that the value stops
    // there.
    const struct { std::function<void()> drive; double stored; const char* how; } cases[] = {
        {[&] { r.click(scale, {scale->width() - 1, y}); }, 200.0, "click at the right end"},
        {[&] { r.click(scale, {0, y}); }, 24.0, "click at the left end"},
        {[&] {
             QTest::mousePress(scale, Qt::LeftButton, {}, {scale->width() / 2, y});
             // The pointer leaves the widget with the button still down, so the value has to be
             // clamped to the range rather than follow the pointer.
             QTest::mouseMove(scale, {scale->width() + 40, y});
             QTest::mouseRelease(scale, Qt::LeftButton, {}, {scale->width() + 40, y});
         }, 200.0, "drag past the right end"},
        {[&] { QTest::keyClick(scale, Qt::Key_Home); }, 24.0, "Home"},
        {[&] { for (int i = 0; i < 12; ++i) QTest::keyClick(scale, Qt::Key_PageUp); }, 200.0, "PageUp past the end"},
        {[&] { for (int i = 0; i < 100; ++i) QTest::keyClick(scale, Qt::Key_Left); }, 24.0, "Left past the start"},
    };
    for (const auto& c : cases) {
        c.drive();
        // Compared exactly: a value that merely comes close to the end, such as 199.8, would still
        // read "200 SCALE" on the label.
        EXPECT_EQ(r.state().fontSize(), c.stored) << c.how;
        EXPECT_EQ(scale->value(), c.stored) << c.how;
        EXPECT_TRUE(shows(r.panel(), c.stored == 24.0 ? QStringLiteral("24 SCALE") : QStringLiteral("200 SCALE"))) << c.how;
    }
}

TEST(ControlsPanel, SlidersStoreTheirValuesUnrounded)
{
    Reader r(numberedWords(10));
    ControlsPanel* p = r.panel();
    struct Case { Slider* slider; std::function<double()> stored; const char* name; };
    // Pairs each slider with the state field it must write; the closures read the field after the
    // click, not when the table is built.
    const Case cases[] = {
        {p->rate(), [&] { return r.state().wpm(); }, "RATE"},
        {p->scale(), [&] { return r.state().fontSize(); }, "SCALE"},
        {p->aperture(), [&] { return r.state().aperture(); }, "APERTURE"},
        {p->axis(), [&] { return r.state().axis(); }, "AXIS"},
    };
    for (const Case& c : cases) {
        // A third of the way along the track lands between whole values
        // and between hundredths.
        const QRectF track = c.slider->trackRect();
        const int x = int(track.left() + track.width() / 3.0) + 1;
        // Taken from the slider's own mapping, so the stored value can be compared exactly instead
        // of within a tolerance.
        const double wanted = c.slider->valueAtX(x);
        r.click(c.slider, {x, c.slider->height() / 2});
        EXPECT_EQ(c.stored(), wanted) << c.name;
        // Guards the test itself: if the chosen pixel happened to give a whole hundredth, a setter
        // that rounds to hundredths would pass unnoticed.
        EXPECT_NE(c.stored() * 100.0, std::round(c.stored() * 100.0)) << c.name;
        // The state pushes its value back to the slider, so rounding on the way back would show
        // here.
        EXPECT_EQ(c.slider->value(), wanted) << c.name;
    }
}

TEST(ControlsPanel, TogglesInvertTheirSettingAndShowItInIconAndColour)
{
    Reader r(numberedWords(10));
    IconButton* guides = r.panel()->guidesToggle();
    IconButton* autoResize = r.panel()->autoResizeToggle();
    EXPECT_EQ(guides->icon(), icons::gridOn);
    EXPECT_EQ(guides->color(), QColor::fromRgba(kTeal));
    EXPECT_EQ(autoResize->icon(), icons::fullscreen);
    EXPECT_EQ(autoResize->color(), QColor::fromRgba(kTeal));

    r.click(guides);
    EXPECT_FALSE(r.state().showGuides());
    EXPECT_EQ(guides->icon(), icons::gridOff);
    EXPECT_EQ(guides->color(), kOff);
    // 0x8A is 138, and 138 / 255 is about 0.54. This proves that the constant kept its alpha,
    // without which the colour checks would compare against opaque white.
    EXPECT_EQ(kOff.alpha(), 138);
    r.click(guides);
    EXPECT_TRUE(r.state().showGuides());
    EXPECT_EQ(guides->icon(), icons::gridOn);
    EXPECT_EQ(guides->color(), QColor::fromRgba(kTeal));

    r.click(autoResize);
    EXPECT_FALSE(r.state().autoResize());
    EXPECT_EQ(autoResize->icon(), icons::fullscreenExit);
    EXPECT_EQ(autoResize->color(), kOff);
    EXPECT_TRUE(r.state().showGuides()); // each toggle writes its own field
    // The keyboard must flip the setting just as the mouse does.
    QTest::keyClick(autoResize, Qt::Key_Space);
    EXPECT_TRUE(r.state().autoResize());
    EXPECT_EQ(autoResize->icon(), icons::fullscreen);

    // The word display takes the setting in the same rebuild.
    r.click(autoResize);
    EXPECT_FALSE(r.screen->wordDisplay()->style().autoResize);
    EXPECT_EQ(guides->iconSize(), 20.0);
    EXPECT_EQ(autoResize->iconSize(), 20.0);
}

TEST(ControlsPanel, RestartWhilePausedGoesToTheFirstWordAndStaysPaused)
{
    Reader r(numberedWords(200));
    r.state().seekTo(120);
    ASSERT_EQ(r.panel()->counter()->text(), QStringLiteral("Word 120"));
    // Baseline for the check below that restarting a paused reader makes no clock; one made and
    // stopped again at once would not show in running().
    const int made = r.clocks.made();
    r.click(r.panel()->restart());
    EXPECT_EQ(r.state().currentIndex(), 0);
    EXPECT_EQ(r.screen->wordDisplay()->word(), QStringLiteral("w0"));
    EXPECT_EQ(r.panel()->percentage()->text(), QStringLiteral("0%"));
    EXPECT_EQ(r.panel()->counter()->text(), QStringLiteral("Word 0"));
    EXPECT_FALSE(r.state().isPlaying());
    EXPECT_TRUE(r.state().controlsVisible());
    EXPECT_EQ(r.clocks.made(), made);
    EXPECT_EQ(r.clocks.running(), 0);

    r.state().dismissControlsAndPlay();
    // At the starting rate of 300 words a minute a word lasts 60000 / 300 = 200 ms, so this is
    // exactly one step, from word 0 to word 1.
    r.clocks.advance(200);
    EXPECT_EQ(r.state().currentIndex(), 1);
}

TEST(ControlsPanel, ARateChangeWhilePausedOnlyStoresTheRate)
{
    Reader r(numberedWords(50));
    r.state().seekTo(7);
    const int made = r.clocks.made();
    Slider* rate = r.panel()->rate();
    // End puts the rate at its maximum of 1000 words a minute.
    QTest::keyClick(rate, Qt::Key_End);
    EXPECT_EQ(r.state().wpm(), 1000.0);
    EXPECT_TRUE(shows(r.panel(), QStringLiteral("1000 RATE")));
    EXPECT_FALSE(r.state().isPlaying());
    EXPECT_TRUE(r.state().controlsVisible());
    EXPECT_EQ(r.state().currentIndex(), 7);
    EXPECT_EQ(r.clocks.made(), made);
    EXPECT_EQ(r.clocks.running(), 0);

    r.state().dismissControlsAndPlay();
    ASSERT_NE(r.state().clock(), nullptr);
    // 60000 / 1000 = 60 ms: the rate stored while paused takes effect when playback starts.
    EXPECT_EQ(r.state().clock()->periodMs(), 60);
    r.clocks.advance(60);
    EXPECT_EQ(r.state().currentIndex(), 8);
}

TEST(ControlsPanel, OnlyTheTimelineAndRateReachTheClock)
{
    struct Action { const char* name; std::function<void(Reader&)> run; };
    // Each action takes the reader as a parameter so that it can run once on a paused reader and
    // once on a playing one. They use click() or a key rather than a mouse position because the
    // controls are dismissed while playing.
    const Action actions[] = {
        {"scale", [](Reader& r) { QTest::keyClick(r.panel()->scale(), Qt::Key_PageUp); }},
        {"aperture", [](Reader& r) { QTest::keyClick(r.panel()->aperture(), Qt::Key_End); }},
        {"axis", [](Reader& r) { QTest::keyClick(r.panel()->axis(), Qt::Key_Home); }},
        {"restart", [](Reader& r) { r.panel()->restart()->click(); }},
        {"guides", [](Reader& r) { r.panel()->guidesToggle()->click(); }},
        {"auto-resize", [](Reader& r) { r.panel()->autoResizeToggle()->click(); }},
    };
    for (const Action& a : actions) {
        // Paused: nothing starts.
        Reader paused(numberedWords(50));
        paused.state().seekTo(5);
        const int made = paused.clocks.made();
        a.run(paused);
        EXPECT_EQ(paused.clocks.made(), made) << a.name;
        EXPECT_EQ(paused.clocks.running(), 0) << a.name;
        EXPECT_FALSE(paused.state().isPlaying()) << a.name;
        EXPECT_TRUE(paused.state().controlsVisible()) << a.name;

        // Playing: the running clock is neither stopped nor restarted, so the
        // shown word keeps its interval.
        Reader playing(numberedWords(50));
        playing.state().dismissControlsAndPlay();
        // Uses up 150 of the first word's 200 ms, leaving 50.
        playing.clocks.advance(150);
        const PlaybackClock* clock = playing.state().clock();
        const int madePlaying = playing.clocks.made();
        a.run(playing);
        // The same pointer alone would not prove that the clock survived, since a new one could
        // reuse the address; the count of clocks made rules that out.
        EXPECT_EQ(playing.state().clock(), clock) << a.name;
        EXPECT_EQ(playing.clocks.made(), madePlaying) << a.name;
        EXPECT_TRUE(playing.state().isPlaying()) << a.name;
        EXPECT_FALSE(playing.state().controlsVisible()) << a.name;
        // Read after the action, because restart may move the index itself.
        const qint64 before = playing.state().currentIndex();
        // The remaining 50 ms complete the 200 ms interval. A clock restarted by the action would
        // need another 200 ms and the index would not move.
        playing.clocks.advance(50);
        EXPECT_EQ(playing.state().currentIndex(), before + 1) << a.name;
    }

    // The rate restarts a running clock at the new interval.
    Reader playing(numberedWords(50));
    playing.state().dismissControlsAndPlay();
    const int made = playing.clocks.made();
    // Home sets the minimum of 60 words a minute, which is 60000 / 60 = 1000 ms a word.
    QTest::keyClick(playing.panel()->rate(), Qt::Key_Home);
    EXPECT_EQ(playing.clocks.made(), made + 1);
    EXPECT_EQ(playing.state().clock()->periodMs(), 1000);
    // One clock was added, yet one runs: the old clock must have stopped, or words would advance
    // from both.
    EXPECT_EQ(playing.clocks.running(), 1);
}

TEST(ControlsPanel, ButtonsAreNamedForAssistiveTechnology)
{
    Reader r(numberedWords(10));
    ControlsPanel* p = r.panel();
    const struct { QWidget* w; QString name; } cases[] = {
        {p->restart(), QStringLiteral("Restart")},
        {p->autoResizeToggle(), QStringLiteral("Toggle Auto-Resize")},
        {p->guidesToggle(), QStringLiteral("Toggle Guides")},
    };
    for (const auto& c : cases) {
        // The tooltip serves mouse users and the accessible name screen readers; these buttons
        // show an icon without text, so both must be set.
        EXPECT_EQ(c.w->toolTip(), c.name);
        EXPECT_EQ(c.w->accessibleName(), c.name);
    }
    EXPECT_EQ(p->newSession()->text(), QStringLiteral("NEW SESSION"));
}

TEST(ControlsPanel, TabReachesEveryControl)
{
    // One size on each side of the 800 pixel width at which the style controls change from an
    // inline section to a button.
    for (QSize size : {QSize(1200, 800), QSize(700, 900)}) {
        Reader r(numberedWords(10), size);
        r.screen->activateWindow();
        // Without an active window QApplication::focusWidget() is null and the loop below would
        // end before reaching anything.
        ASSERT_TRUE(QTest::qWaitForWindowActive(r.screen.get()));
        ControlsPanel* p = r.panel();
        QList<QWidget*> wanted = {p->timeline(), p->restart(), p->rate(), p->scale(), p->aperture(),
                                  p->axis(), p->autoResizeToggle(), p->guidesToggle(), p->newSession(),
                                  r.screen->closeButton()};
        if (size.width() > 800)
            wanted << p->inlineStyle()->section()->header();
        else
            wanted << p->styleSettings();
        p->timeline()->setFocus(Qt::TabFocusReason);
        QList<QWidget*> reached;
        // Tab wraps around, so the walk needs a limit; 40 presses leave room to pass every wanted
        // control. Reaching a control counts, not the order.
        for (int i = 0; i < 40 && QApplication::focusWidget(); ++i) {
            reached << QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        for (QWidget* w : wanted)
            EXPECT_TRUE(reached.contains(w)) << w->accessibleName().toStdString() << " at " << size.width();
        // No stop on a frame that shows nothing a user can act on.
        for (QWidget* w : reached)
            EXPECT_EQ(qobject_cast<QAbstractScrollArea*>(w), nullptr) << "a scroll area at " << size.width();
    }
}

TEST(ControlsPanel, NewSessionReturnsToTheUnchangedStartScreen)
{
    Animations::setEnabled(false);
    QWidget root;
    root.resize(1000, 760);
    auto* nav = new Navigator(&root);
    nav->resize(root.size());
    auto* home = new HomeScreen(QStringLiteral(":/no/such/book.txt"));
    nav->setRoot(home);
    root.show();
    // Outer spaces and the line break are there on purpose: the field must return exactly this
    // text, not a trimmed or split form.
    const QString text = QStringLiteral("  one two\nthree four five six seven  ");
    home->textField()->setText(text);

    home->startButton()->click();
    // A QPointer turns null when the reader is destroyed, which the test waits for further down.
    QPointer<ReaderScreen> reader = qobject_cast<ReaderScreen*>(nav->top());
    ASSERT_TRUE(reader);
    QApplication::processEvents();
    // Refers into the reader, so it must not be used once the reader may have been deleted.
    ReaderScreenState& st = reader->state();
    st.togglePlayPause();
    ASSERT_TRUE(st.clockRunning());
    st.togglePlayPause();
    st.seekTo(3);
    // These changes move the rate, guides, highlight and font off their starting values, so a
    // setting that leaks into the next session shows up below.
    st.setSpeed(420.0);
    st.toggleGuides();
    st.setHighlightColor(0xFFF2A766);
    st.setFontFamily(QStringLiteral("Lato"));
    // Play again so that the clock runs when the session ends.
    st.dismissControlsAndPlay();
    ASSERT_TRUE(st.clockRunning());

    auto* panel = qobject_cast<ControlsPanel*>(reader->controlsContent());
    ASSERT_TRUE(panel);
    panel->newSession()->click();
    // Checked before events are processed: the clock must stop with the click itself, not later
    // when the reader is deleted, and st is still valid here.
    EXPECT_FALSE(st.clockRunning());
    QApplication::processEvents();
    EXPECT_EQ(nav->depth(), 1);
    EXPECT_EQ(nav->top(), home);
    EXPECT_EQ(home->textField()->text(), text);
    // Deletion may take further turns of the event loop, so this polls instead of checking once.
    QTRY_VERIFY(!reader); // gone, and its clock with it

    // The second session starts from the same home screen and must begin at the defaults, not at
    // the first session's position or settings.
    home->startButton()->click();
    auto* again = qobject_cast<ReaderScreen*>(nav->top());
    ASSERT_TRUE(again);
    const ReaderScreenState& fresh = again->state();
    EXPECT_EQ(fresh.currentIndex(), 0);
    EXPECT_EQ(fresh.wpm(), 300.0);
    EXPECT_TRUE(fresh.showGuides());
    EXPECT_EQ(fresh.highlightColor(), kTeal);
    EXPECT_EQ(fresh.fontFamily(), QStringLiteral("Roboto Mono"));
    EXPECT_FALSE(fresh.isPlaying());
    EXPECT_FALSE(fresh.clockRunning());
}

TEST(ControlsPanel, TimelineKeysStepWholeWordsAndATenthOfTheBook)
{
    // Two words: the arrows reach the second word and come back.
    Reader two(QStringLiteral("one two"));
    Slider* t = two.panel()->timeline();
    t->setFocus(Qt::TabFocusReason);
    // The second Right and the final steps test the bounds: the index stays within 0 and 1. A
    // tenth of this range is 0.1, which would be lost once cut to a whole word, so PageUp must
    // move at least one word.
    const struct { Qt::Key key; qint64 index; } steps[] = {
        {Qt::Key_Right, 1}, {Qt::Key_Right, 1}, {Qt::Key_Left, 0}, {Qt::Key_PageUp, 1}, {Qt::Key_PageDown, 0}, {Qt::Key_End, 1},
    };
    for (const auto& step : steps) {
        QTest::keyClick(t, step.key);
        EXPECT_EQ(two.state().currentIndex(), step.index) << step.key;
        EXPECT_EQ(t->value(), double(step.index));
    }

    // 100 words: PageUp moves ten words, an arrow one.
    Reader hundred(numberedWords(100));
    Slider* h = hundred.panel()->timeline();
    h->setFocus(Qt::TabFocusReason);
    // The range is 0 to 99 and a tenth of it is 9.9, yet the step must be a whole ten words: 0 to
    // 10, then 11 with the arrow, then back to 1.
    QTest::keyClick(h, Qt::Key_PageUp);
    EXPECT_EQ(hundred.state().currentIndex(), 10);
    QTest::keyClick(h, Qt::Key_Up);
    EXPECT_EQ(hundred.state().currentIndex(), 11);
    QTest::keyClick(h, Qt::Key_PageDown);
    EXPECT_EQ(hundred.state().currentIndex(), 1);
}

TEST(ControlsPanel, ThePositionRowHasOnlyTheGapBeforeRestart)
{
    Reader r(numberedWords(10));
    ControlsPanel* p = r.panel();
    QLabel* percent = p->percentage();
    QLabel* counter = p->counter();
    // QRect::right() is left + width - 1, so touching neighbours differ by 1: a label at 0 with
    // width 40 has right() 39, and the next widget starts at 40.
    EXPECT_EQ(p->timeline()->geometry().left(), percent->geometry().right() + 1);
    EXPECT_EQ(counter->geometry().left(), p->timeline()->geometry().right() + 1);
    // The 1 again comes from right(); the 8 is the actual gap in pixels.
    EXPECT_EQ(p->restart()->geometry().left(), counter->geometry().right() + 1 + 8);
    // The two columns of RATE and SCALE meet without a gap.
    EXPECT_EQ(p->scale()->geometry().left(), p->rate()->geometry().right() + 1);
}
