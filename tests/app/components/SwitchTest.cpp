/*
 * Checks a switch that asks for a change rather than making it: a click or key emits
 * toggleRequested with the opposite of the shown state, and the shown state moves when the caller
 * pushes it through setChecked. A SwitchRow is held to the same contract, with its title taking
 * clicks too. Signal spies count the requests, and one case reads pixels of the drawn track.
 */
#include "components/Switch.h"
#include "ControlTestSupport.h"

#include <QSignalSpy>
#include <QTest>

using namespace tevilo;
using namespace tevilo::testing;

class SwitchTest : public NoAnimations {};

TEST_F(SwitchTest, AClickOrAKeyAsksForTheOtherStateAndLeavesTheShownOne)
{
    struct Case { bool on; std::function<void(Switch&)> act; const char* what; };
    const Case cases[] = {
        {false, [](Switch& s) { QTest::mouseClick(&s, Qt::LeftButton); }, "click, off"},
        {true, [](Switch& s) { QTest::mouseClick(&s, Qt::LeftButton); }, "click, on"},
        {false, [](Switch& s) { QTest::keyClick(&s, Qt::Key_Space); }, "Space"},
        {true, [](Switch& s) { QTest::keyClick(&s, Qt::Key_Return); }, "Return"},
    };
    for (const Case& c : cases) {
        Switch s(QStringLiteral("Bold Anchor Letter"));
        s.setChecked(c.on);
        s.show();
        QSignalSpy spy(&s, &Switch::toggleRequested);
        c.act(s);
        // A fatal check, since at(0) below needs a recorded signal.
        ASSERT_EQ(spy.size(), 1) << c.what;
        EXPECT_EQ(spy.at(0).at(0).toBool(), !c.on) << c.what;
        EXPECT_EQ(s.isChecked(), c.on) << c.what;
    }
}

TEST_F(SwitchTest, PushesDoNotEchoAndTheTrackTakesTheOnColour)
{
    BlackHost host;
    Switch s(QStringLiteral("Bold Anchor Letter"), &host);
    s.resize(s.sizeHint());
    host.resize(s.size());
    QSignalSpy spy(&s, &Switch::toggleRequested);
    const QColor custom(0xFFD9D36Cu);
    s.setOnColor(custom);
    const QRect track = s.trackRect().toRect();
    // A point of the track that the thumb never covers: near the far end when
    // off, near the start when on.
    auto trackPixel = [&](bool on) {
        const QImage shot = s.grab().toImage();
        return shot.pixel(on ? track.left() + 6 : track.right() - 6, track.center().y());
    };
    // The baseline: were the off track already this colour, the check after setChecked(true) would
    // prove nothing.
    EXPECT_FALSE(near(trackPixel(false), custom));
    s.setChecked(true);
    EXPECT_TRUE(near(trackPixel(true), custom, 2));
    s.setChecked(false);
    // The spy was attached before both pushes, so an echo of either would be counted here.
    EXPECT_TRUE(spy.isEmpty());
}

TEST_F(SwitchTest, TheRowAsksThroughItsSwitchAndOnAClickOnItsTitle)
{
    SwitchRow row(QStringLiteral("Bold Anchor Letter"));
    row.resize(300, row.sizeHint().height());
    row.show();
    EXPECT_EQ(row.switchControl()->accessibleName(), QStringLiteral("Bold Anchor Letter"));
    QSignalSpy spy(&row, &SwitchRow::toggleRequested);
    QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(10, row.height() / 2));
    QTest::keyClick(row.switchControl(), Qt::Key_Space);
    // The two requests so far left the row off, so both asked for true; only after this push does
    // the next click ask for false.
    row.setChecked(true);
    QTest::mouseClick(row.switchControl(), Qt::LeftButton);
    ASSERT_EQ(spy.size(), 3);
    EXPECT_TRUE(spy.at(0).at(0).toBool());
    EXPECT_TRUE(spy.at(1).at(0).toBool());
    EXPECT_FALSE(spy.at(2).at(0).toBool());
}
