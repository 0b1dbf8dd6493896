/*
 * Checks a section whose header opens and closes it, and whose content exists only while it is
 * open. The fixture's builder counts its runs and writes that number into the label it returns, so
 * a test can tell old content from new. Old content is deleted later by the event loop, so the
 * tests flush those deletions before asking whether it is gone. The arrow's colour is judged by
 * counting pixels in a picture of the header.
 */
#include "components/CollapsibleSection.h"
#include "ControlTestSupport.h"
#include "theme/FontLoader.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace tevilo;
using namespace tevilo::testing;

namespace {

const QColor kAccent(0xFFF2A766u);

// The builder captures this object's address, so a fixture must stay where it was made and not be
// copied.
struct Fixture {
    BlackHost host;
    int builds = 0;
    CollapsibleSection* section;
    Fixture()
    {
        section = new CollapsibleSection(icons::style, QStringLiteral("STYLE"), [this] {
            ++builds;
            auto* l = new QLabel(QStringLiteral("content %1").arg(builds));
            l->setFixedHeight(120);
            return l;
        }, &host);
        section->setAccent(kAccent);
        host.resize(350, 300);
        section->setGeometry(0, 0, 350, section->sizeHint().height());
        host.show();
    }
    void clickHeader() { QTest::mouseClick(section->header(), Qt::LeftButton); }
    // The arrow stands at the header's trailing end.
    int arrowPixels(const std::function<bool(QRgb)>& test)
    {
        // Only the last 34 pixels of the header are counted, which keeps the title out of the
        // result.
        const QImage shot = host.grab(section->header()->geometry()).toImage();
        return countPixels(shot, QRect(shot.width() - 34, 0, 34, shot.height()), test);
    }
};

// Asks for the deferred deletions by type, since handling ordinary events outside a running loop
// may leave them pending.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class CollapsibleSectionTest : public NoAnimations {};

TEST_F(CollapsibleSectionTest, StartsClosedAndBuildsItsContentOnlyWhileOpen)
{
    Fixture f;
    EXPECT_FALSE(f.section->isOpen());
    EXPECT_EQ(f.builds, 0);
    EXPECT_EQ(f.section->content(), nullptr);
    EXPECT_EQ(f.section->height(), CollapsibleSection::headerHeight);

    // Connected before the first click, so the three changes counted at the end are the click,
    // Space and Return.
    QSignalSpy spy(f.section, &CollapsibleSection::openChanged);
    f.clickHeader();
    ASSERT_TRUE(f.section->isOpen());
    EXPECT_EQ(f.builds, 1);
    // A QPointer turns null when its widget is deleted, which makes the deletion itself testable
    // after the section closes.
    QPointer<QWidget> content = f.section->content();
    ASSERT_TRUE(content);
    EXPECT_TRUE(content->isVisible());
    EXPECT_EQ(f.section->height(), CollapsibleSection::headerHeight + 120);

    QTest::keyClick(f.section->header(), Qt::Key_Space);
    flushDeletes();
    EXPECT_FALSE(f.section->isOpen());
    EXPECT_FALSE(content) << "the content outlived the closing";
    EXPECT_EQ(f.section->height(), CollapsibleSection::headerHeight);

    QTest::keyClick(f.section->header(), Qt::Key_Return);
    // Reopening runs the builder again, because the first content was not kept.
    EXPECT_EQ(f.builds, 2);
    ASSERT_EQ(spy.size(), 3);
    EXPECT_TRUE(spy.at(0).at(0).toBool());
    EXPECT_FALSE(spy.at(1).at(0).toBool());
    EXPECT_TRUE(spy.at(2).at(0).toBool());
}

TEST_F(CollapsibleSectionTest, RebuildingReplacesTheContentAndKeepsTheSectionOpen)
{
    Fixture f;
    f.section->rebuildContent();
    EXPECT_EQ(f.builds, 0) << "a closed section has nothing to rebuild";

    f.clickHeader();
    QPointer<QWidget> first = f.section->content();
    // Starts after the section has opened, so it would catch only a signal sent by the rebuild;
    // there must be none, as the section stays open throughout.
    QSignalSpy spy(f.section, &CollapsibleSection::openChanged);
    f.section->rebuildContent();
    flushDeletes();
    EXPECT_TRUE(f.section->isOpen());
    EXPECT_EQ(f.builds, 2);
    EXPECT_FALSE(first);
    ASSERT_NE(f.section->content(), nullptr);
    EXPECT_EQ(qobject_cast<QLabel*>(f.section->content())->text(), QStringLiteral("content 2"));
    EXPECT_TRUE(spy.isEmpty());
}

TEST_F(CollapsibleSectionTest, TheArrowIsInTheAccentWhileOpenAndDimWhiteWhileClosed)
{
    Fixture f;
    // White at 54 % over black.
    const QColor dim(138, 138, 138);
    // 54% of 255 is about 138, the grey above; the margin of 6 allows for rounding.
    auto isAccent = [](QRgb c) { return near(c, kAccent, 6); };
    auto isDim = [&](QRgb c) { return near(c, dim, 6); };
    EXPECT_EQ(f.arrowPixels(isAccent), 0);
    EXPECT_GT(f.arrowPixels(isDim), 5);
    f.clickHeader();
    EXPECT_GT(f.arrowPixels(isAccent), 5);
    // The two colours exclude each other, so a leftover of the old arrow would fail here.
    EXPECT_EQ(f.arrowPixels(isDim), 0);
    // A new accent pushed while open repaints the arrow.
    const QColor green(0xFF8FD98Eu);
    // There is no click in between, so setting the accent must by itself bring the new colour to
    // the arrow.
    f.section->setAccent(green);
    EXPECT_GT(f.arrowPixels([&](QRgb c) { return near(c, green, 6); }), 5);
}
