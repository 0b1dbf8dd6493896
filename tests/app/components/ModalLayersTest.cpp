/*
 * Opens a bottom sheet or a dialog over a 600 by 800 host, acts on it with simulated mouse and key
 * events, and checks its place, its closing and what stays behind. The fixtures build the host
 * first, then open the layer on it, then attach a spy to the layer's closed signal. Where cases
 * come in a table, each one gets a fresh fixture or widget, because an action may close the layer
 * for good. Closing is expected to signal at once but to delete the layer later, so tests hold
 * layers in a QPointer and flush deferred deletions before asking whether they are gone.
 */
#include "components/BottomSheet.h"
#include "components/Dialog.h"
#include "components/RaisedButton.h"
#include "ControlTestSupport.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace tevilo;
using namespace tevilo::testing;

namespace {

// Asks for a given size without fixing it, so a container stays free to make it smaller or larger.
// A fixed size would hide what the container does.
class HintWidget : public QWidget
{
public:
    explicit HintWidget(QSize hint) : _hint(hint) {}
    QSize sizeHint() const override { return _hint; }

private:
    QSize _hint;
};

void flushDeletes()
{
    // An object given to deleteLater lives until an event loop handles its deletion, and a test
    // body runs outside one. Sending the posted events of this type, with a null receiver for all
    // objects, carries out the pending deletions now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The reader screen stand-in: a window with a button that the layers cover.
struct Screen {
    // Declared before the button, which takes the host as its parent while the members are being
    // built. The host owns the button and deletes it.
    BlackHost host;
    QPushButton* behind = new QPushButton(QStringLiteral("behind"), &host);
    Screen()
    {
        host.resize(600, 800);
        // High up, where a 300 pixel sheet does not reach, so that the barrier alone covers the
        // button.
        behind->setGeometry(10, 10, 100, 30);
        host.show();
    }
};

// Sheet content of a known height with one button that asks for a rebuild.
QWidget* sheetContent(const BottomSheet::Rebuild& rebuild, int* builds)
{
    // The count goes into the label's text, so a test can tell which build the content on show
    // came from.
    ++*builds;
    auto* w = new QWidget;
    // Below the sheet's limit of 9/16 of the host, which is 450 for a height of 800, so the sheet
    // takes the full 300 and starts at y 500.
    w->setFixedHeight(300);
    auto* column = new QVBoxLayout(w);
    auto* label = new QLabel(QStringLiteral("build %1").arg(*builds));
    label->setObjectName(QStringLiteral("label"));
    column->addWidget(label);
    auto* again = new QPushButton(QStringLiteral("again"));
    again->setObjectName(QStringLiteral("again"));
    // The callback is captured by copy, since the reference is good only for this call. With the
    // button as context, the connection ends when the button is deleted.
    QObject::connect(again, &QPushButton::clicked, again, [rebuild] { rebuild(); });
    column->addWidget(again);
    return w;
}

// A host with an open sheet. The content builder keeps a pointer to the fixture, so a fixture must
// not be copied or moved.
struct SheetFixture : Screen {
    int builds = 0;
    QPointer<BottomSheet> sheet;
    // Held by pointer because a spy needs its sender at construction, and the sheet exists only
    // once the constructor has opened it.
    std::unique_ptr<QSignalSpy> closed;
    SheetFixture()
    {
        sheet = BottomSheet::open(&host, [this](const BottomSheet::Rebuild& r) { return sheetContent(r, &builds); });
        closed = std::make_unique<QSignalSpy>(sheet.data(), &BottomSheet::closed);
    }
    // In the overlay's coordinates, since the tests send mouse events to the overlay itself. With
    // the sheet at (0, 500) this is (300, 780), and a dy of -100 gives (300, 680).
    QPoint sheetPoint(int dy = 0) const
    {
        // A point on the sheet's own surface, under its content's label.
        return sheet->sheet()->geometry().topLeft() + QPoint(300, 280 + dy);
    }
    // Presses on the sheet, moves in four equal steps and releases where the last step ended. A dy
    // of 120 makes steps of 30 pixels in 30 ms, or 1,000 pixels a second, half the speed of the
    // flick test.
    void drag(int dy)
    {
        const QPoint from = sheetPoint();
        QTest::mousePress(sheet.data(), Qt::LeftButton, {}, from);
        // A slow drag, 30 ms a step by the events' times: no flick.
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(sheet.data(), from + QPoint(0, dy * step / 4), 30);
        QTest::mouseRelease(sheet.data(), Qt::LeftButton, {}, from + QPoint(0, dy));
    }
};

} // namespace

// The tests read positions, pixels and signal counts straight after an action, with no wait for a
// transition to end.
class ModalLayersTest : public NoAnimations {};

TEST_F(ModalLayersTest, TheSheetStandsAtTheBottomEdgeOverABarrier)
{
    SheetFixture f;
    ASSERT_TRUE(f.sheet);
    EXPECT_EQ(f.sheet->geometry(), f.host.rect());
    // The host's 800 less the content's 300 puts the top at 500.
    EXPECT_EQ(f.sheet->sheet()->geometry(), QRect(0, 500, 600, 300));
    // The barrier darkens the host to 46 % of its light and takes its presses.
    const QImage shot = f.host.grab().toImage();
    const QRgb overButton = shot.pixel(f.behind->geometry().center());
    // The button is grabbed alone for its colour without the barrier. Its own centre (49, 14) is
    // the host's (59, 24), so both samples are of the same spot whatever is painted there.
    const QRgb plain = f.behind->grab().toImage().pixel(f.behind->rect().center());
    EXPECT_NEAR(qRed(overButton), qRed(plain) * (1 - ModalOverlay::barrierAlpha), 3);
    // Asks Qt which widget a real press would reach: it must be the overlay, not the button under
    // it.
    EXPECT_EQ(QApplication::widgetAt(f.host.mapToGlobal(f.behind->geometry().center())), f.sheet.data());
}

TEST_F(ModalLayersTest, TheSheetClosesOnABarrierTapEscapeADragOrClose)
{
    struct Case { const char* what; std::function<void(SheetFixture&)> act; };
    // The barrier tap at y 100 is well above the sheet's top at 500. A third of the sheet's 300 is
    // 100, so the drag of 120 passes it.
    const Case cases[] = {
        {"barrier tap", [](SheetFixture& f) { QTest::mouseClick(f.sheet.data(), Qt::LeftButton, {}, QPoint(300, 100)); }},
        {"Escape", [](SheetFixture& f) { QTest::keyClick(f.sheet.data(), Qt::Key_Escape); }},
        {"Escape from a control", [](SheetFixture& f) {
             // Sent to the button in the content, not to the overlay: a focused control gets the
             // key first, and Escape must still close the sheet.
             QTest::keyClick(f.sheet->content()->findChild<QPushButton*>(), Qt::Key_Escape);
         }},
        {"drag past a third", [](SheetFixture& f) { f.drag(120); }},
        {"close()", [](SheetFixture& f) { f.sheet->close(); }},
    };
    for (const Case& c : cases) {
        SheetFixture f;
        c.act(f);
        EXPECT_EQ(f.closed->size(), 1) << c.what;
        // The sheet has to survive its own closing, as the action may still be running inside it.
        // It may be gone only after this flush.
        flushDeletes();
        EXPECT_FALSE(f.sheet) << c.what << ": the sheet outlived its closing";
    }
}

TEST_F(ModalLayersTest, TheSheetStaysForATapOnItselfAShortDragOrAnUpwardOne)
{
    struct Case { const char* what; std::function<void(SheetFixture&)> act; };
    // A drag of 80 stays under the 100 that make a third of the sheet. The last case starts on the
    // barrier and ends on the sheet, which must not count as a barrier tap.
    const Case cases[] = {
        {"tap on the sheet", [](SheetFixture& f) { QTest::mouseClick(f.sheet.data(), Qt::LeftButton, {}, f.sheetPoint()); }},
        {"drag under a third", [](SheetFixture& f) { f.drag(80); }},
        {"drag upward", [](SheetFixture& f) { f.drag(-200); }},
        {"press on the barrier, release on the sheet", [](SheetFixture& f) {
             QTest::mousePress(f.sheet.data(), Qt::LeftButton, {}, QPoint(300, 100));
             QTest::mouseRelease(f.sheet.data(), Qt::LeftButton, {}, f.sheetPoint());
         }},
    };
    for (const Case& c : cases) {
        SheetFixture f;
        c.act(f);
        EXPECT_TRUE(f.closed->isEmpty()) << c.what;
        EXPECT_EQ(f.sheet->sheet()->y(), 500) << c.what << ": the sheet did not settle back";
    }
}

TEST_F(ModalLayersTest, AQuickFlickClosesTheSheet)
{
    // The drag covers 40 pixels, far less than the 100 of a third, so speed alone can close the
    // sheet here.
    SheetFixture f;
    const QPoint from = f.sheetPoint();
    QTest::mousePress(f.sheet.data(), Qt::LeftButton, {}, from);
    // 40 pixels in 20 ms by the events' times: 2,000 pixels a second.
    QTest::mouseMove(f.sheet.data(), from + QPoint(0, 40), 20);
    QTest::mouseRelease(f.sheet.data(), Qt::LeftButton, {}, from + QPoint(0, 40));
    EXPECT_EQ(f.closed->size(), 1);
}

TEST_F(ModalLayersTest, RebuildReplacesTheContentAloneAndKeepsTheSheetOpen)
{
    SheetFixture f;
    // Goes null when the old content is deleted, which shows that the rebuild did not merely hide
    // it.
    QPointer<QWidget> first = f.sheet->content();
    // Asked from a control inside the content, as the style sheet's choices do.
    QTest::mouseClick(first->findChild<QPushButton*>(QStringLiteral("again")), Qt::LeftButton);
    // The rebuild runs inside a click of a button that belongs to the old content, so that content
    // may go only after the click has returned.
    flushDeletes();
    EXPECT_FALSE(first);
    // One build for opening and one for the click.
    EXPECT_EQ(f.builds, 2);
    ASSERT_TRUE(f.sheet);
    EXPECT_EQ(f.sheet->content()->findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("build 2"));
    // Qt keeps a child hidden when it is added to a parent already on show, so new content must be
    // shown explicitly.
    EXPECT_TRUE(f.sheet->content()->isVisible());
    EXPECT_TRUE(f.closed->isEmpty());
    EXPECT_EQ(f.sheet->sheet()->geometry(), QRect(0, 500, 600, 300));
}

TEST_F(ModalLayersTest, TheSheetIsNoTallerThanItsShareOfTheHost)
{
    Screen s;
    // Resized before the sheet opens. The limit is then 400 * 9 / 16 = 225, less than the 300 the
    // content asks for, so the sheet starts at y 175.
    s.host.resize(600, 400);
    auto* sheet = BottomSheet::open(&s.host, [](const BottomSheet::Rebuild&) {
        return new HeightConstrainedContainer(new HintWidget({600, 300}), 300);
    });
    EXPECT_EQ(sheet->sheet()->height(), 400 * 9 / 16);
    EXPECT_EQ(sheet->sheet()->y(), 400 - 400 * 9 / 16);
}

TEST_F(ModalLayersTest, AHeightConstrainedContainerCapsItsChildsHeightOnly)
{
    struct Case { int childHeight; double limit; int expected; };
    // A child lower than the limit keeps its height, a higher one is cut to the limit, and a limit
    // of zero leaves nothing.
    const Case cases[] = {{300, 336.0, 300}, {500, 336.0, 336}, {200, 0.0, 0}};
    for (const Case& c : cases) {
        auto* child = new HintWidget({700, c.childHeight});
        HeightConstrainedContainer box(child, c.limit);
        box.show();
        EXPECT_EQ(box.sizeHint().height(), c.expected) << c.childHeight << " under " << c.limit;
        // With no minimum height, a layout may squeeze the box below what its child asks for.
        EXPECT_EQ(box.minimumSizeHint().height(), 0);
        EXPECT_EQ(box.sizeHint().width(), 700);
        box.resize(900, 1000);
        // The limit bounds the real height too, not the child's hint: the child of 300 under 336
        // grows to 336 when 1000 is asked for. The width of 900 passes through uncut.
        EXPECT_EQ(box.height(), c.expected > 0 ? int(c.limit) : 0);
        EXPECT_EQ(child->geometry(), QRect(0, 0, 900, box.height()));
    }
}

namespace {
struct DialogFixture : Screen {
    QPointer<Dialog> dialog;
    std::unique_ptr<QSignalSpy> closed;
    DialogFixture()
    {
        auto* body = new QLabel(QStringLiteral("body"));
        // A fixed body gives the card a known least size, which the width check relies on.
        body->setFixedSize(300, 200);
        dialog = Dialog::open(&host, QStringLiteral("Pick a color"), body);
        dialog->addRaisedAction(QStringLiteral("Got it"));
        closed = std::make_unique<QSignalSpy>(dialog.data(), &Dialog::closed);
    }
};
} // namespace

TEST_F(ModalLayersTest, TheDialogIsACentredCardThatClosesOnATapOutsideIt)
{
    struct Case { const char* what; std::function<void(DialogFixture&)> act; bool closes; };
    const Case cases[] = {
        {"tap above the card", [](DialogFixture& f) { QTest::mouseClick(f.dialog.data(), Qt::LeftButton, {}, QPoint(300, 20)); }, true},
        {"tap on the card", [](DialogFixture& f) {
             QTest::mouseClick(f.dialog.data(), Qt::LeftButton, {}, f.dialog->card()->geometry().center());
         }, false},
        {"Escape", [](DialogFixture& f) { QTest::keyClick(f.dialog.data(), Qt::Key_Escape); }, true},
        {"Got it", [](DialogFixture& f) {
             QTest::mouseClick(f.dialog->card()->findChild<RaisedButton*>(), Qt::LeftButton);
             // Runs pending events before the count is read, so that a closing posted by the click
             // is counted too.
             QCoreApplication::processEvents();
         }, true},
    };
    for (const Case& c : cases) {
        DialogFixture f;
        const QRect card = f.dialog->card()->geometry();
        // The centre of the 600 by 800 host. QRect::center rounds to whole pixels, hence the
        // tolerance of 1.
        EXPECT_NEAR(card.center().x(), 300, 1) << c.what;
        EXPECT_NEAR(card.center().y(), 400, 1) << c.what;
        // The card must leave at least 48 pixels in all beside the body.
        EXPECT_GE(card.width(), 300 + 48) << c.what;
        c.act(f);
        EXPECT_EQ(f.closed->size(), c.closes ? 1 : 0) << c.what;
    }
}

TEST_F(ModalLayersTest, ADialogOpenedFromASheetStandsAboveItAndClosesAlone)
{
    SheetFixture f;
    auto* body = new QLabel(QStringLiteral("picker"));
    // Opened on the host and not on the sheet, so the two layers share a parent and the later one
    // must stand on top.
    QPointer<Dialog> dialog = Dialog::open(&f.host, QStringLiteral("Pick a color"), body);
    QSignalSpy dialogClosed(dialog.data(), &Dialog::closed);
    // Taken as a global point because the dialog needs it in its own coordinates for the click
    // below.
    const QPoint onSheet = f.host.mapToGlobal(f.sheetPoint(-100));
    EXPECT_EQ(QApplication::widgetAt(f.host.mapToGlobal(QPoint(5, 5))), dialog.data());
    // A tap outside the card, over the sheet, closes the dialog and leaves the sheet.
    QTest::mouseClick(dialog.data(), Qt::LeftButton, {}, dialog->mapFromGlobal(onSheet));
    EXPECT_EQ(dialogClosed.size(), 1);
    EXPECT_TRUE(f.closed->isEmpty());
    flushDeletes();
    EXPECT_FALSE(dialog);
    EXPECT_TRUE(f.sheet && f.sheet->isVisible());
}

TEST_F(ModalLayersTest, TabStaysInsideTheTopLayer)
{
    SheetFixture f;
    // Qt reports a focus widget only while one of the application's windows is active.
    f.host.activateWindow();
    QWidget* button = f.sheet->content()->findChild<QPushButton*>();
    button->setFocus();
    for (int i = 0; i < 4; ++i) {
        // With no focus widget the key goes to the sheet's button, so the loop never sends to
        // null. Four presses go past the content's single button, where focus could slip out to
        // the host.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : button, Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), f.behind) << "Tab reached the host behind the barrier";
    }
}
