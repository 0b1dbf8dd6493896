/*
 * Drives the state of the reading screen through play, pause, seek, rate and panel changes, and
 * checks the word position, the controls and the number of rebuilds. Time is simulated: the state
 * gets its clocks from ManualClocks, and advance() moves them, so a tick falls on an exact
 * millisecond without waiting. The initial 300 words per minute give a tick every 200 ms, which
 * the steps of 199, 1 and 200 rest on. The last test is the exception: it measures real time to
 * see a background split stop.
 */
#include "ManualClock.h"
#include "NumberedWords.h"
#include "reading/ReaderScreenState.h"
#include "workers/WorkerPool.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string_view>

using tevilo::ReaderScreenState;
using tevilo::testing::ManualClocks;
using tevilo::testing::numberedWords;

namespace {

// A reader state on manual clocks, with a count of the rebuilds it asks for. The rebuild callback
// holds this object's address, so a Reader has to stay where it was built; the last test therefore
// keeps it behind a pointer.
struct Reader {
    explicit Reader(const QString& text)
        : state(text, clocks.factory())
    {
        // The callback is set after setup(), so the count starts at zero whatever setup() does.
        state.setup();
        state.setRebuild([this] { ++rebuilds; });
    }
    // Declared before the state because members are built in this order and the state's
    // constructor takes a factory from the clocks. It also means that the clocks are destroyed
    // after the state that uses them.
    ManualClocks clocks;
    ReaderScreenState state;
    int rebuilds = 0;
};

} // namespace

TEST(ReaderScreenState, StartsReadyWithTheInitialValues)
{
    Reader r(QStringLiteral("a b"));
    const ReaderScreenState& s = r.state;
    EXPECT_EQ(s.aperture(), 0.0);
    EXPECT_EQ(s.axis(), 0.45);
    EXPECT_EQ(s.fontSize(), 64.0);
    EXPECT_EQ(s.highlightColor(), 0xFF4DD6C8u);
    EXPECT_EQ(s.wpm(), 300.0);
    EXPECT_EQ(s.fontFamily(), QStringLiteral("Roboto Mono"));
    EXPECT_TRUE(s.showGuides());
    EXPECT_TRUE(s.autoResize());
    EXPECT_FALSE(s.boldAnchor());
    // The comparison covers the order of the families as well as their names.
    EXPECT_EQ(s.fontFamilies(), (QStringList{QStringLiteral("Roboto Mono"), QStringLiteral("Inter"),
                                            QStringLiteral("Merriweather"), QStringLiteral("Montserrat"),
                                            QStringLiteral("Playfair Display"), QStringLiteral("Lato"),
                                            QStringLiteral("Oswald")}));
    EXPECT_EQ(s.words().size(), 2);
    EXPECT_EQ(s.currentIndex(), 0);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FALSE(s.controlsVisible());
    EXPECT_EQ(s.clock(), nullptr);
    EXPECT_EQ(r.clocks.made(), 0); // opening the reader does not start the clock
}

TEST(ReaderScreenState, IntervalRoundsHalvesUpAndHasAFloor)
{
    // The interval is 60,000 ms divided by the rate. 320 gives 187.5 and 960 gives 62.5, the
    // halves that go up to 188 and 63. 7000 gives about 8.6, which the floor lifts to 10; without
    // a floor, 1e9 would round to an interval of zero.
    const struct { double wpm; int ms; } cases[] = {
        {60, 1000}, {300, 200}, {320, 188}, {700, 86}, {960, 63}, {1000, 60},
        {6000, 10}, {7000, 10}, {1e9, 10},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReaderScreenState::intervalMs(c.wpm), c.ms) << c.wpm;
}

TEST(ReaderScreenState, PlaysOneWordPerIntervalAndStopsAtTheEnd)
{
    Reader r(QStringLiteral("one two three"));
    r.state.togglePlayPause();
    EXPECT_TRUE(r.state.isPlaying());
    EXPECT_FALSE(r.state.controlsVisible());
    // One millisecond short of the interval, so the first word has to stand; the next millisecond
    // completes it.
    r.clocks.advance(199);
    EXPECT_EQ(r.state.currentIndex(), 0);
    r.clocks.advance(1);
    EXPECT_EQ(r.state.currentIndex(), 1);
    r.clocks.advance(200);
    EXPECT_EQ(r.state.currentIndex(), 2);
    // the last word stays one full interval, then the reader pauses on the first word
    r.clocks.advance(199);
    EXPECT_TRUE(r.state.isPlaying());
    r.clocks.advance(1);
    EXPECT_FALSE(r.state.isPlaying());
    EXPECT_TRUE(r.state.controlsVisible());
    EXPECT_EQ(r.state.currentIndex(), 0);
    // Pausing at the end has to stop the clock too, not just clear the playing flag.
    EXPECT_EQ(r.clocks.running(), 0);
    // the next play starts from the first word
    r.state.dismissControlsAndPlay();
    r.clocks.advance(200);
    EXPECT_EQ(r.state.currentIndex(), 1);
}

TEST(ReaderScreenState, OneWordTextPausesAfterOneInterval)
{
    // The spaces around the word make no words of their own, so the first word is also the last.
    // The index is 0 before and after the tick, which leaves the playing flag and the controls to
    // show that the end was reached.
    Reader r(QStringLiteral("  solo  "));
    r.state.togglePlayPause();
    r.clocks.advance(200);
    EXPECT_FALSE(r.state.isPlaying());
    EXPECT_TRUE(r.state.controlsVisible());
    EXPECT_EQ(r.state.currentIndex(), 0);
}

TEST(ReaderScreenState, TapsOnTheReadingAreaPlayPauseAndResume)
{
    Reader r(numberedWords(10));
    const struct { const char* tap; bool playing; bool controls; } taps[] = {
        {"the first tap plays", true, false},
        {"a tap while playing pauses and shows the controls", false, true},
        {"a tap with the controls shown hides them and plays", true, false},
    };
    for (const auto& t : taps) {
        SCOPED_TRACE(t.tap);
        // Taken anew for each tap, since the ticks of the advance at the end of the loop add
        // rebuilds of their own.
        const int rebuilds = r.rebuilds;
        r.state.tapReadingArea();
        EXPECT_EQ(r.state.isPlaying(), t.playing);
        EXPECT_EQ(r.state.controlsVisible(), t.controls);
        EXPECT_EQ(r.state.clockRunning(), t.playing);
        EXPECT_EQ(r.rebuilds, rebuilds + 1);
        // A full interval passes after each tap. The first and third taps leave the reader
        // playing, so two of the three intervals move the word, which gives index 2 below.
        r.clocks.advance(200);
    }
    EXPECT_EQ(r.state.currentIndex(), 2); // one word per played interval, none while paused
}

TEST(ReaderScreenState, PauseKeepsThePositionAndStopsTheClock)
{
    Reader r(numberedWords(10));
    r.state.togglePlayPause();
    // Three intervals of 200 ms, hence index 3 after the pause.
    r.clocks.advance(600);
    r.state.togglePlayPause();
    EXPECT_EQ(r.state.currentIndex(), 3);
    EXPECT_FALSE(r.state.isPlaying());
    EXPECT_TRUE(r.state.controlsVisible());
    EXPECT_EQ(r.clocks.running(), 0);
    // Five intervals' worth of time; a clock left running by the pause would move the word.
    r.clocks.advance(1000);
    EXPECT_EQ(r.state.currentIndex(), 3);
}

TEST(ReaderScreenState, NeverRunsTwoClocks)
{
    Reader r(numberedWords(100));
    r.state.dismissControlsAndPlay();
    r.clocks.advance(150);
    // the close button while playing restarts the clock: a fresh full interval
    r.state.dismissControlsAndPlay();
    EXPECT_EQ(r.clocks.running(), 1);
    // The first clock had 50 ms left at the restart. If it still ran, or if the restart kept its
    // elapsed time, the word would move within these 199 ms.
    r.clocks.advance(199);
    EXPECT_EQ(r.state.currentIndex(), 0);
    r.clocks.advance(1);
    EXPECT_EQ(r.state.currentIndex(), 1);
}

TEST(ReaderScreenState, SeekTruncatesAndLandsOnTheLastWord)
{
    Reader r(numberedWords(50));
    // The fraction is cut off and not rounded: 41.7 gives 41, and 49.999 gives 49 where rounding
    // would give 50, one past the last of the fifty words. 50.0 and 1e12 lie beyond the end and
    // are held at 49.
    const struct { double value; qint64 index; } cases[] = {
        {41.7, 41}, {0.0, 0}, {49.0, 49}, {50.0, 49}, {1e12, 49}, {49.999, 49},
    };
    for (const auto& c : cases) {
        r.state.seekTo(c.value);
        EXPECT_EQ(r.state.currentIndex(), c.index) << c.value;
    }
    EXPECT_FALSE(r.state.isPlaying()); // a seek does not start playback
}

TEST(ReaderScreenState, SeekWhilePlayingKeepsTheInterval)
{
    Reader r(numberedWords(50));
    r.state.togglePlayPause();
    // The seek comes halfway through an interval. The remaining 100 ms complete it and move the
    // word from 20 to 21; a clock restarted by the seek would still be waiting and leave it at 20.
    r.clocks.advance(100);
    r.state.seekTo(20.0);
    EXPECT_EQ(r.clocks.made(), 1);
    r.clocks.advance(100);
    EXPECT_EQ(r.state.currentIndex(), 21);
}

TEST(ReaderScreenState, RateChangeWhilePausedOnlySetsTheRate)
{
    Reader r(numberedWords(10));
    r.state.setSpeed(600.0);
    EXPECT_EQ(r.state.wpm(), 600.0);
    EXPECT_FALSE(r.state.isPlaying());
    // The new rate is only stored, with no clock made for it; the first play then uses it, and
    // 60,000 / 600 gives the period of 100 ms below.
    EXPECT_EQ(r.clocks.made(), 0);
    r.state.togglePlayPause();
    // Stops the test on a null clock, which the next line would dereference.
    ASSERT_NE(r.state.clock(), nullptr);
    EXPECT_EQ(r.state.clock()->periodMs(), 100);
}

TEST(ReaderScreenState, RateChangeWhilePlayingRestartsWithTheNewInterval)
{
    Reader r(numberedWords(10));
    r.state.togglePlayPause();
    // 150 of the 200 ms have passed when the rate changes. The new interval of 100 ms counts from
    // the change, so the word holds for 99 ms more, although the old clock would have ticked after
    // 50.
    r.clocks.advance(150);
    r.state.setSpeed(600.0);
    EXPECT_EQ(r.clocks.running(), 1);
    r.clocks.advance(99);
    EXPECT_EQ(r.state.currentIndex(), 0);
    r.clocks.advance(1);
    EXPECT_EQ(r.state.currentIndex(), 1);
    // changes more often than the interval keep the word from advancing
    for (int i = 0; i < 10; ++i) {
        // The rates run from 600 to 609, so the intervals are 99 or 100 ms. Each change comes
        // after 80 ms and starts the count again, so none of the ten intervals completes.
        r.clocks.advance(80);
        r.state.setSpeed(600.0 + i);
    }
    EXPECT_EQ(r.state.currentIndex(), 1);
}

TEST(ReaderScreenState, DisposeWhilePlayingStopsForGood)
{
    Reader r(numberedWords(10));
    r.state.togglePlayPause();
    r.state.dispose();
    EXPECT_EQ(r.clocks.running(), 0);
    // Read after dispose(), so the check below is about rebuilds that come later, from a tick that
    // should no longer happen.
    const int rebuilds = r.rebuilds;
    r.clocks.advance(2000);
    EXPECT_EQ(r.state.currentIndex(), 0);
    EXPECT_EQ(r.rebuilds, rebuilds);
}

TEST(ReaderScreenState, EveryChangeRebuildsOnce)
{
    Reader r(numberedWords(10));
    // One rebuild each for starting to play, for a tick and for a rate change. The rate change
    // restarts the clock as well, yet still counts as a single rebuild.
    r.state.togglePlayPause();
    EXPECT_EQ(r.rebuilds, 1);
    r.clocks.advance(200);
    EXPECT_EQ(r.rebuilds, 2);
    r.state.setSpeed(400);
    EXPECT_EQ(r.rebuilds, 3);
}

TEST(ReaderScreenState, BlankTextReadsNoTextFound)
{
    Reader r(QStringLiteral(" \t\n "));
    // Blank text gives three placeholder words, so there is a current word to show even without
    // any text.
    EXPECT_EQ(r.state.words().toStringList(),
              (QStringList{QStringLiteral("No"), QStringLiteral("Text"), QStringLiteral("Found")}));
    EXPECT_EQ(r.state.currentWord(), QStringLiteral("No"));
}

// A text longer than what the reader splits at once: its first phrase shows
// at once and the rest, split on a worker, gives every phrase.
TEST(ReaderScreenState, LongTextHasEveryPhrase)
{
    QString text;
    while (text.size() < 100000)
        text += QString::fromUtf16(u"私は日本語を話します。毎朝六時に起きて、公園を三十分ほど散歩している。\n");
    // Split here in one go, as the reference that the reader's piecewise split has to match phrase
    // for phrase.
    const tevilo::WordList whole = tevilo::WordList::split(text);
    Reader r(text);
    EXPECT_EQ(r.state.currentWord(), QString::fromUtf16(u"私は"));
    // Asks for the last phrase straight away, without the test waiting for the worker; the
    // position has to be right for the whole text and not just for the part split so far.
    r.state.seekTo(double(whole.size() - 1));
    EXPECT_EQ(r.state.currentWord(), QString::fromUtf16(u"散歩している。"));
    EXPECT_DOUBLE_EQ(r.state.progress(), double(whole.size() - 1) / double(whole.size()));
    EXPECT_EQ(r.state.words().toStringList(), whole.toStringList());
}

TEST(ReaderScreenState, ProgressIsIndexOverCount)
{
    Reader r(numberedWords(200));
    // The index counts from zero, so the last of 200 words gives 199 / 200 = 0.995 and progress
    // does not reach 1.
    const struct { double at; double fraction; } cases[] = {{0, 0.0}, {100, 0.5}, {199, 199.0 / 200.0}};
    for (const auto& c : cases) {
        r.state.seekTo(c.at);
        EXPECT_DOUBLE_EQ(r.state.progress(), c.fraction);
    }
}

TEST(ReaderScreenState, PanelChoicesChangeOneValueAndRebuildOnce)
{
    using Op = std::function<void(ReaderScreenState&)>;
    using Check = std::function<bool(const ReaderScreenState&)>;
    // Each row is one operation, the condition that holds after it and the rebuilds it costs. A
    // value out of range is brought to the nearest limit and counts as a change; a value that is
    // not a number or a family not on offer is refused and costs none. The row that toggles the
    // guides twice costs two.
    const struct {
        const char* name;
        Op op;
        Check holds;
        int rebuilds;
    } cases[] = {
        {"restart goes back to the first word", [](ReaderScreenState& s) { s.restart(); },
         [](const ReaderScreenState& s) { return s.currentIndex() == 0; }, 1},
        {"font size within range", [](ReaderScreenState& s) { s.setFontSize(120.0); },
         [](const ReaderScreenState& s) { return s.fontSize() == 120.0; }, 1},
        {"font size above range is kept to the largest", [](ReaderScreenState& s) { s.setFontSize(1e9); },
         [](const ReaderScreenState& s) { return s.fontSize() == ReaderScreenState::maxFontSize; }, 1},
        {"font size below range is kept to the smallest", [](ReaderScreenState& s) { s.setFontSize(-5.0); },
         [](const ReaderScreenState& s) { return s.fontSize() == ReaderScreenState::minFontSize; }, 1},
        {"font size that is not a number changes nothing", [](ReaderScreenState& s) { s.setFontSize(std::nan("")); },
         [](const ReaderScreenState& s) { return s.fontSize() == ReaderScreenState::defaultFontSize; }, 0},
        {"aperture", [](ReaderScreenState& s) { s.setAperture(0.3); },
         [](const ReaderScreenState& s) { return s.aperture() == 0.3; }, 1},
        {"aperture past one", [](ReaderScreenState& s) { s.setAperture(1.5); },
         [](const ReaderScreenState& s) { return s.aperture() == 1.0; }, 1},
        {"axis", [](ReaderScreenState& s) { s.setAxis(0.7); },
         [](const ReaderScreenState& s) { return s.axis() == 0.7; }, 1},
        {"axis below zero", [](ReaderScreenState& s) { s.setAxis(-0.1); },
         [](const ReaderScreenState& s) { return s.axis() == 0.0; }, 1},
        {"axis that is not a number", [](ReaderScreenState& s) { s.setAxis(std::nan("")); },
         [](const ReaderScreenState& s) { return s.axis() == ReaderScreenState::defaultAxis; }, 0},
        {"guides toggle off", [](ReaderScreenState& s) { s.toggleGuides(); },
         [](const ReaderScreenState& s) { return !s.showGuides(); }, 1},
        {"guides toggle back on", [](ReaderScreenState& s) { s.toggleGuides(); s.toggleGuides(); },
         [](const ReaderScreenState& s) { return s.showGuides(); }, 2},
        {"auto-resize toggles", [](ReaderScreenState& s) { s.toggleAutoResize(); },
         [](const ReaderScreenState& s) { return !s.autoResize() && s.showGuides(); }, 1},
        {"bold anchor", [](ReaderScreenState& s) { s.setBoldAnchor(true); },
         [](const ReaderScreenState& s) { return s.boldAnchor(); }, 1},
        {"an offered family", [](ReaderScreenState& s) { s.setFontFamily(QStringLiteral("Lato")); },
         [](const ReaderScreenState& s) { return s.fontFamily() == QStringLiteral("Lato"); }, 1},
        {"a family that is not offered", [](ReaderScreenState& s) { s.setFontFamily(QStringLiteral("Comic Sans")); },
         [](const ReaderScreenState& s) { return s.fontFamily() == ReaderScreenState::defaultFontFamily(); }, 0},
        {"highlight colour", [](ReaderScreenState& s) { s.setHighlightColor(0xFF112233); },
         [](const ReaderScreenState& s) { return s.highlightColor() == 0xFF112233u; }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new reader for each row, so no row sees the values another one set.
        Reader r(numberedWords(5));
        // Starting at word 3 and not at 0 lets the restart row show a move, and lets the other
        // rows show that they leave the position alone.
        r.state.seekTo(3);
        // Cleared after the seek, so only the rebuilds of the operation itself are counted.
        r.rebuilds = 0;
        c.op(r.state);
        EXPECT_TRUE(c.holds(r.state));
        EXPECT_EQ(r.rebuilds, c.rebuilds);
        // None of them touches playback.
        EXPECT_FALSE(r.state.isPlaying());
        EXPECT_EQ(r.clocks.made(), 0);
        // rfind with position 0 asks whether the name starts with "restart", so the row's name
        // matters here: it exempts the one operation meant to move the position.
        if (std::string_view(c.name).rfind("restart", 0) != 0) {
            EXPECT_EQ(r.state.currentIndex(), 3);
        }
    }
}

TEST(ReaderScreenState, RestartWhilePlayingKeepsPlayingFromTheFirstWord)
{
    Reader r(numberedWords(5));
    r.state.dismissControlsAndPlay();
    // Two intervals at the current rate, 400 ms at the initial 300 words per minute, which put the
    // reader on index 2.
    r.clocks.advance(r.state.intervalMs(r.state.wpm()) * 2);
    ASSERT_EQ(r.state.currentIndex(), 2);
    r.state.restart();
    EXPECT_EQ(r.state.currentIndex(), 0);
    EXPECT_TRUE(r.state.isPlaying());
    // The playing flag and the clock are checked separately, since a restart that stopped the
    // clock but left the flag set would show as playing and stand still.
    EXPECT_TRUE(r.state.clockRunning());
}

// A reader closed while the rest of its text is still being split: as the
// state goes it tells the split to stop and waits for it, so nothing of it
// runs on (a worker that outlived the state would read its freed stop flag,
// which the sanitizer build reports), and the split of a long text stops
// within a stretch of it rather than running to the end of the text.
TEST(ReaderScreenState, DestroyedWhileSplittingStopsTheSplitAndWaitsForIt)
{
    // Japanese, cut into phrases: its whole split takes seconds in the
    // sanitizer build, a stretch of it a few milliseconds.
    const QString text = QString::fromUtf8("吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。")
                             .repeated(250'000);
    // Held by pointer so that the test chooses the moment of destruction and can time it.
    auto reader = std::make_unique<Reader>(text);
    // If the split were already done, closing the reader would have nothing to stop and the checks
    // below would prove nothing.
    ASSERT_FALSE(reader->state.wordsComplete()); // the split is under way
    QElapsedTimer closing;
    closing.start();
    reader.reset();
    EXPECT_TRUE(tevilo::WorkerPool::instance()->waitForDone(500)) << "the split ran on after the reader went";
    // The time covers the destruction and the wait on the pool. A destructor that waited for the
    // split without stopping it would leave the pool idle and pass the check above, so only the
    // time taken can tell.
    EXPECT_LT(closing.elapsed(), 1000) << "the split was not told to stop";
}
