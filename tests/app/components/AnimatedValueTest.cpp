#include "components/Animations.h"

#include <QAnimationDriver>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <vector>

namespace tevilo {
namespace {

// Drives every Qt animation from a clock the test moves by hand.
class ManualAnimationDriver : public QAnimationDriver
{
public:
    // Like Qt's own driver, time counts from the moment the driver starts.
    qint64 elapsed() const override { return _now - _startedAt; }
    void advanceBy(qint64 ms)
    {
        // Small steps, as frames would come; animations start their timers
        // from the event loop, in two rounds of posted calls.
        for (qint64 step = 0; step < ms; step += 4) {
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            _now += std::min<qint64>(4, ms - step);
            advance();
        }
    }

protected:
    void start() override
    {
        _startedAt = _now;
        QAnimationDriver::start();
    }

private:
    qint64 _now = 0;
    qint64 _startedAt = 0;
};

class AnimatedValueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Animations::setEnabled(true);
        driver.install();
    }
    void TearDown() override
    {
        driver.uninstall();
        Animations::setEnabled(false);
    }
    ManualAnimationDriver driver;
};

// A slide reversed part-way turns back from where it is, with no jump, and
// takes as long back as it had run.
TEST_F(AnimatedValueTest, ReversalContinuesFromTheCurrentValueAtTheSameSpeed)
{
    AnimatedValue slide(300, 0.0);
    std::vector<double> seen;
    QObject::connect(&slide, &AnimatedValue::changed, [&](double v) { seen.push_back(v); });

    slide.animateTo(1.0);
    driver.advanceBy(102);
    const double turnedAt = slide.value();
    EXPECT_NEAR(turnedAt, 0.34, 0.02);

    seen.clear();
    slide.animateTo(0.0);
    EXPECT_DOUBLE_EQ(slide.value(), turnedAt);
    driver.advanceBy(50);
    EXPECT_NEAR(slide.value(), turnedAt - 50.0 / 300.0, 0.02);
    driver.advanceBy(60);
    EXPECT_DOUBLE_EQ(slide.value(), 0.0);
    EXPECT_FALSE(slide.isRunning());
    // Never past where it turned, and only downhill.
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_LE(seen[i], turnedAt + 1e-9) << i;
        if (i > 0) {
            EXPECT_LE(seen[i], seen[i - 1] + 1e-9) << i;
        }
    }

    // The next slide starts where this one ended.
    seen.clear();
    slide.animateTo(1.0);
    driver.advanceBy(8);
    ASSERT_FALSE(seen.empty());
    EXPECT_LT(seen.front(), 0.05);
    EXPECT_LT(slide.value(), 0.05);
}

TEST_F(AnimatedValueTest, RepeatedTurnsNeverJump)
{
    AnimatedValue fade(200, 0.0);
    double last = 0.0;
    double worstJump = 0.0;
    QObject::connect(&fade, &AnimatedValue::changed, [&](double v) {
        worstJump = std::max(worstJump, std::abs(v - last));
        last = v;
    });
    for (int i = 0; i < 6; ++i) {
        fade.animateTo(i % 2 == 0 ? 1.0 : 0.0);
        driver.advanceBy(30 + 7 * i);
    }
    // A 4 ms frame moves a 200 ms fade by 0.02.
    EXPECT_LT(worstJump, 0.03);
}

} // namespace
} // namespace tevilo
