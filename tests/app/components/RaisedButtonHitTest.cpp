// A raised button keeps room below its pill for the shadow; only the pill is
// the button, for presses and for the hover shade.
#include "components/RaisedButton.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace tevilo;

namespace {

// Sends the hover event straight to the button, so the real pointer neither moves nor matters. The
// point is in the button's own coordinates.
void hoverAt(RaisedButton& b, QPoint at)
{
    QHoverEvent move(QEvent::HoverMove, QPointF(at), QPointF(b.mapToGlobal(at)), QPointF(-1, -1));
    QApplication::sendEvent(&b, &move);
}

} // namespace

TEST(RaisedButtonHit, OnlyThePillTakesPressesAndHover)
{
    RaisedButton::Style style;
    style.background = Qt::white;
    style.foreground = Qt::black;
    style.elevation = 10; // START READING's
    RaisedButton b(QStringLiteral("START READING"), style);
    b.setFocusPolicy(Qt::NoFocus); // no focus ring in the pictures
    b.resize(300, b.sizeHint().height());
    b.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&b));
    // The pill takes the rows from 0 to pill - 1, and the shadow's 12 rows follow below it.
    const int pill = b.height() - b.shadowRoom();
    ASSERT_EQ(b.shadowRoom(), 12);
    const auto leave = [&b] {
        QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(-1, -1));
        QApplication::sendEvent(&b, &leave);
    };
    // Clears any hover the real pointer caused when the window appeared, so that the idle picture
    // is truly idle.
    leave();
    const QImage idle = b.grab().toImage();
    hoverAt(b, {150, pill / 2});
    const QImage hovered = b.grab().toImage();
    // If the shade changed no pixel, the picture comparisons below would pass without proving
    // anything.
    ASSERT_NE(hovered, idle);
    leave();
    // Leaving must bring back the idle picture exactly, since the cases share one button and start
    // from that state.
    ASSERT_EQ(b.grab().toImage(), idle);

    const struct {
        const char* where;
        QPoint at;
        bool button;
    } cases[] = {
        {"the middle", {150, pill / 2}, true},
        {"the pill's bottom row", {150, pill - 1}, true},
        {"the shadow's room under the pill", {150, pill + 1}, false},
        {"the shadow's room at the bottom", {150, b.height() - 1}, false},
        {"the corner outside the rounded end", {1, 1}, false},
        {"the rounded end's middle", {1, pill / 2}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // the hover shade and the hand show over the pill alone
        hoverAt(b, c.at);
        EXPECT_EQ(b.grab().toImage(), c.button ? hovered : idle);
        EXPECT_EQ(b.cursor().shape() == Qt::PointingHandCursor, c.button);
        leave();
    }
    // Clicks come in a loop of their own after the pictures, so nothing a click changes can show
    // up in them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // A new spy for each point starts the count at zero.
        QSignalSpy clicked(&b, &QAbstractButton::clicked);
        QTest::mouseClick(&b, Qt::LeftButton, Qt::NoModifier, c.at);
        EXPECT_EQ(clicked.count(), c.button ? 1 : 0);
    }
}
