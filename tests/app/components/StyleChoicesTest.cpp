/*
 * Checks the two choosers of a style, a round colour swatch and a list of font families, by
 * counting or probing painted pixels and by watching their signals. Both follow one rule: a click
 * or key only asks through a signal, and the mark of selection moves when the owner sets it.
 * Painting is tested on grabs of a black host, so that what the widget leaves unpainted shows as
 * the ground.
 */
#include "components/ColorSwatch.h"
#include "components/FontList.h"
#include "ControlTestSupport.h"

#include <QSignalSpy>
#include <QTest>

using namespace tevilo;
using namespace tevilo::testing;

class StyleChoicesTest : public NoAnimations {};

TEST_F(StyleChoicesTest, ASwatchHasAWhiteRingOnItsEdgeOnlyWhenSelected)
{
    const QColor orange(0xFFF2A766u);
    BlackHost host;
    ColorSwatch swatch(orange, QStringLiteral("Orange"), &host);
    host.resize(30, 30);
    host.show();
    // The swatch brings its own size: nothing in the test has resized it.
    EXPECT_EQ(swatch.size(), QSize(30, 30));
    struct Probe { QPoint at; bool ringWhenSelected; };
    // On the edge (top, left, bottom, right) and well inside it.
    const Probe probes[] = {
        {{15, 1}, true}, {{1, 15}, true}, {{15, 28}, true}, {{28, 15}, true}, {{15, 8}, false}, {{15, 15}, false},
    };
    // The same points are probed in both states, so the edge must be orange without the selection
    // and white with it, while the inside stays orange.
    for (bool selected : {false, true}) {
        swatch.setSelected(selected);
        const QImage shot = host.grab().toImage();
        for (const Probe& p : probes) {
            const bool ring = selected && p.ringWhenSelected;
            EXPECT_TRUE(near(shot.pixel(p.at), ring ? QColor(Qt::white) : orange, 8))
                << "selected " << selected << " at " << p.at.x() << "," << p.at.y();
        }
    }
    // Outside the circle, the corners stay the ground's.
    EXPECT_TRUE(near(host.grab().toImage().pixel(0, 0), Qt::black, 40));
}

TEST_F(StyleChoicesTest, ASwatchClickAsksAndLeavesTheSelectionToTheOwner)
{
    ColorSwatch swatch(QColor(0xFFD9D36Cu));
    QSignalSpy spy(&swatch, &ColorSwatch::clicked);
    QTest::mouseClick(&swatch, Qt::LeftButton);
    // The space bar must ask just as the mouse does, which makes two signals in all.
    QTest::keyClick(&swatch, Qt::Key_Space);
    EXPECT_EQ(spy.size(), 2);
    EXPECT_FALSE(swatch.isSelected());
    // A swatch built without a name is announced by its colour, with the alpha first.
    EXPECT_EQ(swatch.accessibleName(), QStringLiteral("#FFD9D36C"));
}

namespace {
// The order matters to the tests: Oswald is last, so a view of three rows starts without it, and
// Lato stands directly above it.
const QStringList kFamilies = {
    QStringLiteral("Roboto Mono"), QStringLiteral("Inter"), QStringLiteral("Merriweather"),
    QStringLiteral("Montserrat"), QStringLiteral("Playfair Display"), QStringLiteral("Lato"),
    QStringLiteral("Oswald"),
};
}

TEST_F(StyleChoicesTest, TheSelectedFamilyIsInTheAccentWithACheckMarkAtItsEnd)
{
    const QColor accent(0xFF8FD98Eu);
    BlackHost host;
    FontList list(&host);
    list.setFamilies(kFamilies);
    list.setAccent(accent);
    list.setSelectedFamily(QStringLiteral("Inter"));
    // Tall enough for all seven families, so that each row is in the picture. A family added to
    // the list needs a row more here.
    list.setGeometry(0, 0, 300, 7 * FontListEntry::rowHeight);
    host.resize(list.size());
    host.show();
    const QImage shot = host.grab().toImage();
    auto isAccent = [&](QRgb c) { return tintOf(c, accent); };
    // White letters, antialiased: greys; the accent's tints are never grey.
    auto isWhite = [](QRgb c) { return qRed(c) > 120 && tintOf(c, Qt::white, 6); };
    for (const QString& family : kFamilies) {
        // The entry's rectangle is in the viewport's coordinates. The shift makes it the list's,
        // and with the list at the host's origin also the picture's.
        const QRect row = list.entryRect(family).translated(list.viewport()->pos());
        // QRect::right is the last column inside, so 41 columns from right - 40 reach the row's
        // end. In a row of 300 that is 259 to 299, while the text area ends at 251, so the check
        // mark cannot count as part of the name.
        const QRect trailing(row.right() - 40, row.top(), 41, row.height());
        const QRect text(row.left(), row.top(), row.width() - 48, row.height());
        if (family == QStringLiteral("Inter")) {
            EXPECT_GT(countPixels(shot, text, isAccent), 20) << "name of " << family.toStdString();
            EXPECT_EQ(countPixels(shot, text, isWhite), 0) << family.toStdString();
            EXPECT_GT(countPixels(shot, trailing, isAccent), 10) << "check mark";
        } else {
            EXPECT_GT(countPixels(shot, text, isWhite), 20) << family.toStdString();
            // Looks over the whole row, so neither a tinted name nor a stray check mark can pass.
            EXPECT_EQ(countPixels(shot, row, isAccent), 0) << family.toStdString();
        }
    }
}

TEST_F(StyleChoicesTest, AFamilyIsChosenByClickOrKeyAndPushesDoNotEcho)
{
    FontList list;
    list.setFamilies(kFamilies);
    list.resize(300, 3 * FontListEntry::rowHeight);
    list.show();
    QSignalSpy spy(&list, &FontList::familyChosen);
    // The owner's own changes must stay silent, or an owner that answers a signal by pushing a
    // value back would set off another.
    list.setSelectedFamily(QStringLiteral("Roboto Mono"));
    list.setAccent(Qt::red);
    EXPECT_TRUE(spy.isEmpty());

    // Oswald is out of sight at first: scrolling builds and shows its entry.
    list.scrollToBottom();
    // Asked for after the scroll, since the rectangle moves with the content.
    const QRect oswald = list.entryRect(QStringLiteral("Oswald"));
    ASSERT_TRUE(list.viewport()->rect().contains(oswald.center()));
    // Sent to the viewport, the child widget that receives the mouse in a Qt scroll area.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, oswald.center());
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("Oswald"));
    EXPECT_EQ(list.selectedFamily(), QStringLiteral("Roboto Mono"));

    // The keyboard goes on from the clicked entry.
    QTest::keyClick(&list, Qt::Key_Up);
    // Up from the clicked Oswald reaches Lato. Had the keyboard started from the selected Roboto
    // Mono, the first entry, there would be nothing above it to reach.
    QTest::keyClick(&list, Qt::Key_Return);
    ASSERT_EQ(spy.size(), 2);
    EXPECT_EQ(spy.at(1).at(0).toString(), QStringLiteral("Lato"));
}
