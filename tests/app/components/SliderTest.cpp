/*
 * Presses, drags and types on a slider with a track of known width and compares the values it asks
 * for with the fraction of the track or the key's step. The slider reports a wish through
 * valueChanged and keeps its value until the owner calls setValue, so tests read the spy for the
 * wish and value() for what is held. Values and ranges set by the owner are clamped silently.
 * Spies are attached after the starting values are set, except where that silence is itself the
 * test.
 */
#include "components/Slider.h"
#include "ControlTestSupport.h"

#include <QSignalSpy>
#include <QTest>

using namespace tevilo;
using namespace tevilo::testing;

namespace {

const QColor kAccent(0xFF4DD6C8u);

// A slider whose track is exactly 400 wide, so fractions land on whole pixels.
struct Fixture {
    // Must come before the slider. Members are destroyed in reverse order, so the slider goes
    // first and leaves its parent; otherwise the host would delete a member it did not allocate.
    BlackHost host;
    Slider slider{QStringLiteral("Rate"), Slider::accentTrack(kAccent)};
    explicit Fixture(const Slider::Style& style = Slider::accentTrack(kAccent))
    {
        slider.setSliderStyle(style);
        slider.setParent(&host);
        // Read after the style is set and before the width is chosen. The same margin is added on
        // both sides, which leaves 400 for the track.
        const int margin = int(slider.trackRect().left());
        slider.setGeometry(0, 0, 400 + 2 * margin, 40);
        host.resize(slider.size());
        host.show();
    }
    QPoint at(double fraction) const
    {
        const QRectF t = slider.trackRect();
        // A fraction of 0.25 lies 100 pixels right of the track's start. The y of 20 is the middle
        // of the slider's height of 40.
        return QPoint(int(t.left() + fraction * t.width()), 20);
    }
};

double lastValue(const QSignalSpy& spy)
{
    // The ranges used here start at 0 or above, so -1 cannot be mistaken for a value.
    return spy.isEmpty() ? -1.0 : spy.last().at(0).toDouble();
}

// Where the accent-coloured thumb is painted: the mean x of its pixels.
double thumbCentreX(const QImage& shot, QColor accent)
{
    // Scans the middle row for pixels of exactly the accent, which leaves out blended edges.
    // Pixels 100 to 109 have a mean of 104.5, and the added half gives 105, the middle of the span
    // they cover. With no match the result is -1.
    double sum = 0;
    int n = 0;
    for (int x = 0; x < shot.width(); ++x)
        if (shot.pixel(x, shot.height() / 2) == accent.rgba()) {
            sum += x;
            ++n;
        }
    return n ? sum / n + 0.5 : -1.0;
}

} // namespace

class SliderTest : public NoAnimations {};

TEST_F(SliderTest, AClickOnTheTrackAsksForTheValueAtThatFraction)
{
    struct Case { double min, max, fraction, expected; };
    // The expected value is min + fraction * (max - min): for 24 to 200 at a quarter, 24 + 0.25 *
    // 176 = 68.
    const Case cases[] = {
        {60.0, 1000.0, 0.0, 60.0},
        {60.0, 1000.0, 0.5, 530.0},
        {60.0, 1000.0, 1.0, 1000.0},
        {24.0, 200.0, 0.25, 68.0},
        {0.0, 1.0, 0.75, 0.75},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.slider.setRange(c.min, c.max);
        // From a value elsewhere, so that every click is a change.
        f.slider.setValue(c.fraction < 0.5 ? c.max : c.min);
        QSignalSpy spy(&f.slider, &Slider::valueChanged);
        QTest::mouseClick(&f.slider, Qt::LeftButton, {}, f.at(c.fraction));
        ASSERT_FALSE(spy.isEmpty()) << c.min << ".." << c.max << " at " << c.fraction;
        EXPECT_DOUBLE_EQ(lastValue(spy), c.expected) << c.min << ".." << c.max << " at " << c.fraction;
        // The slider shows the owner's value only, until the owner pushes it.
        EXPECT_EQ(f.slider.value(), c.fraction < 0.5 ? c.max : c.min);
    }
}

TEST_F(SliderTest, PressesPastTheEndsGiveTheEndsExactly)
{
    Fixture f;
    f.slider.setRange(24.0, 200.0);
    f.slider.setValue(100.0);
    QSignalSpy spy(&f.slider, &Slider::valueChanged);
    // Column 1 and the last column lie in the margins beside the track. The result must be the end
    // itself, so it is compared without a rounding tolerance.
    QTest::mouseClick(&f.slider, Qt::LeftButton, {}, QPoint(1, 20));
    EXPECT_EQ(lastValue(spy), 24.0);
    QTest::mouseClick(&f.slider, Qt::LeftButton, {}, QPoint(f.slider.width() - 1, 20));
    EXPECT_EQ(lastValue(spy), 200.0);
}

TEST_F(SliderTest, ADragDeliversFractionalValuesAlongTheWay)
{
    // The timeline of four words: 0..3, dragged from an eighth to 3/8.
    Fixture f;
    // The points are 50, 100 and 150 pixels along the track of 400, which give 0.375, 0.75 and
    // 1.125 of the range of 3. The values are not rounded to whole words.
    f.slider.setRange(0.0, 3.0);
    QSignalSpy spy(&f.slider, &Slider::valueChanged);
    QTest::mousePress(&f.slider, Qt::LeftButton, {}, f.at(0.125));
    QTest::mouseMove(&f.slider, f.at(0.25));
    QTest::mouseMove(&f.slider, f.at(0.375));
    QTest::mouseRelease(&f.slider, Qt::LeftButton, {}, f.at(0.375));
    // At least three, because the release may report the last value once more.
    ASSERT_GE(spy.size(), 3);
    EXPECT_DOUBLE_EQ(spy.at(0).at(0).toDouble(), 0.375);
    EXPECT_DOUBLE_EQ(spy.at(1).at(0).toDouble(), 0.75);
    EXPECT_DOUBLE_EQ(spy.at(2).at(0).toDouble(), 1.125);
}

TEST_F(SliderTest, KeysStepByAHundredthOrATenthOfTheRange)
{
    struct Case { int key; double expected; };
    const Case cases[] = {
        {Qt::Key_Right, 52.0}, {Qt::Key_Up, 52.0}, {Qt::Key_Left, 48.0}, {Qt::Key_Down, 48.0},
        {Qt::Key_PageUp, 70.0}, {Qt::Key_PageDown, 30.0}, {Qt::Key_Home, 0.0}, {Qt::Key_End, 200.0},
    };
    // One slider serves all the keys: a key only asks, so the value stays 50 and each step counts
    // from there. A hundredth of 200 is 2 and a tenth is 20.
    Fixture f;
    f.slider.setRange(0.0, 200.0);
    f.slider.setValue(50.0);
    for (const Case& c : cases) {
        QSignalSpy spy(&f.slider, &Slider::valueChanged);
        QTest::keyClick(&f.slider, Qt::Key(c.key));
        ASSERT_EQ(spy.size(), 1) << c.key;
        EXPECT_DOUBLE_EQ(lastValue(spy), c.expected) << c.key;
    }
    // At an end, a step further is no change and asks for nothing.
    f.slider.setValue(200.0);
    QSignalSpy spy(&f.slider, &Slider::valueChanged);
    QTest::keyClick(&f.slider, Qt::Key_Right);
    QTest::keyClick(&f.slider, Qt::Key_End);
    EXPECT_TRUE(spy.isEmpty());
}

TEST_F(SliderTest, PushedValuesAndRangesNeverEcho)
{
    Fixture f;
    QSignalSpy spy(&f.slider, &Slider::valueChanged);
    f.slider.setRange(60.0, 1000.0);
    f.slider.setValue(300.0);
    // Beyond the range, so the value held becomes the maximum of 1000.
    f.slider.setValue(5000.0);
    EXPECT_EQ(f.slider.value(), 1000.0);
    // The new range leaves out the value held, which must move to the nearer end, 10, without a
    // signal.
    f.slider.setRange(0.0, 10.0);
    EXPECT_EQ(f.slider.value(), 10.0);
    EXPECT_TRUE(spy.isEmpty());
}

TEST_F(SliderTest, TheThumbIsPaintedWhereTheValueIs)
{
    Fixture f(Slider::accentThumb(kAccent));
    f.slider.setRange(0.0, 1.0);
    for (double v : {0.0, 0.5, 1.0}) {
        f.slider.setValue(v);
        const QImage shot = f.slider.grab().toImage();
        // In a range of 0 to 1 the value is also the fraction, so 0.5 puts the thumb 200 pixels
        // from the track's start.
        EXPECT_NEAR(thumbCentreX(shot, kAccent), f.slider.trackRect().left() + v * 400.0, 1.0) << v;
    }
}

TEST_F(SliderTest, AnEmptyRangeKeepsTheThumbAtTheStartAndAsksNothing)
{
    // A one-word text: the timeline runs from 0 to 0.
    Fixture f(Slider::accentThumb(kAccent));
    // With equal ends, a value's fraction of the range would be 0 / 0, so the thumb needs a
    // defined place: the start. No click or key can ask for anything but the value already held.
    f.slider.setRange(0.0, 0.0);
    f.slider.setValue(0.0);
    QSignalSpy spy(&f.slider, &Slider::valueChanged);
    QTest::mouseClick(&f.slider, Qt::LeftButton, {}, f.at(0.7));
    QTest::keyClick(&f.slider, Qt::Key_End);
    QTest::keyClick(&f.slider, Qt::Key_PageUp);
    EXPECT_TRUE(spy.isEmpty());
    EXPECT_EQ(f.slider.value(), 0.0);
    EXPECT_NEAR(thumbCentreX(f.slider.grab().toImage(), kAccent), f.slider.trackRect().left(), 1.0);
}
