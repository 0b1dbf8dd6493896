/*
 * Drives the reader's style choices (highlight colour, font family, bold anchor letter) with
 * simulated clicks, in the inline section of a wide reader and in the bottom sheet of a tall one.
 * A click writes to the reader's state, and the tests then check that the choices, the control
 * panel's accents and the word display agree with it. Since a choice can replace the widgets that
 * offered it, the helpers look up the present ones on each call, and callers should not hold on to
 * a StyleChoices across a choice. Further tests cover how the sheet and the colour dialog size
 * themselves, stack, hold the keyboard and close.
 */
#include "components/Animations.h"
#include "components/BottomSheet.h"
#include "components/CollapsibleSection.h"
#include "components/ColorPicker.h"
#include "components/ColorSwatch.h"
#include "components/Dialog.h"
#include "components/FontList.h"
#include "components/IconButton.h"
#include "components/RaisedButton.h"
#include "components/Slider.h"
#include "components/Switch.h"
#include "components/TextIconButton.h"
#include "ManualClock.h"
#include "screens/reader/ControlsPanel.h"
#include "screens/reader/ReaderScreen.h"
#include "screens/reader/StylePanel.h"
#include "screens/reader/WordDisplay.h"
#include "ShownReader.h"

#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace tevilo;
using tevilo::testing::ManualClocks;
using tevilo::testing::ShownReader;

namespace {

// The highlight colour a reader starts with. This and the next two are among the presets, all
// fully opaque.
constexpr QRgb kTeal = 0xFF4DD6C8;
constexpr QRgb kOrange = 0xFFF2A766;
// The preset at index 3, which the tests reach by clicking swatches()[3].
constexpr QRgb kYellow = 0xFFD9D36C;

// A paused reader with its controls shown, wide (the inline section) or tall
// (the "STYLE SETTINGS" button and the sheet).
struct Reader : ShownReader {
    explicit Reader(QSize size)
        : ShownReader(QStringLiteral("alpha beta gamma delta"), size)
    {
        // A reader opens with its controls hidden, and both the inline section and the button for
        // the sheet live in them.
        pauseWithControls();
    }
    StylePanel* inlineStyle() { return panel()->inlineStyle(); }
    StyleChoices* openInline()
    {
        CollapsibleSection* section = inlineStyle()->section();
        // A click on the header toggles the section, so one that is already open must not be
        // clicked again.
        if (!section->isOpen())
            QTest::mouseClick(section->header(), Qt::LeftButton);
        return inlineStyle()->choices();
    }
    // For the tall arrangement. The result is null if no sheet appeared, and callers that go on to
    // close it or resize the window keep it in a QPointer to notice its deletion.
    BottomSheet* openSheet()
    {
        QTest::mouseClick(panel()->styleSettings(), Qt::LeftButton);
        return screen->findChild<BottomSheet*>();
    }
    Dialog* dialog() { return screen->findChild<Dialog*>(); }
};

// The colour picker that a dialog shows, within its content or as it.
ColorPicker* pickerIn(Dialog* dialog)
{
    // findChild() looks at descendants only, so content that is itself the picker needs the cast
    // that follows. The result is null if neither holds.
    if (auto* picker = dialog->content()->findChild<ColorPicker*>())
        return picker;
    return qobject_cast<ColorPicker*>(dialog->content());
}

// The choices in the sheet's present content (each choice rebuilds it).
StyleChoices* choicesIn(BottomSheet* sheet)
{
    // A missing sheet or missing content gives null, so a caller's single ASSERT_TRUE on the
    // result covers all three cases.
    return sheet && sheet->content() ? sheet->content()->findChild<StyleChoices*>() : nullptr;
}

// Looks at labels at any depth below the widget, hidden ones included, for exactly this text.
bool hasLabel(const QWidget* within, const QString& text)
{
    for (const QLabel* l : within->findChildren<QLabel*>())
        if (l->text() == text)
            return true;
    return false;
}

// Clicks the centre unless a point is given. QPoint(0, 0) counts as null, so it means the centre
// too and not the top left corner.
void click(QWidget* w, QPoint at = {})
{
    QTest::mouseClick(w, Qt::LeftButton, {}, at.isNull() ? w->rect().center() : at);
}

// Which swatches are ringed, as a list of their colours.
QList<QRgb> ringed(const StyleChoices* c)
{
    // Built in swatch order with one entry per ringed swatch, so comparing it with a list of one
    // colour also proves that no other swatch is ringed.
    QList<QRgb> out;
    for (const ColorSwatch* s : c->swatches())
        if (s->isSelected())
            out << s->color().rgba();
    return out;
}

void chooseFamily(FontList* list, const QString& family)
{
    // indexOf() gives -1 for a family the list lacks. The assertion stops there, before an invalid
    // index is scrolled to, but it leaves only this helper and not the test.
    const int row = int(list->families().indexOf(family));
    ASSERT_GE(row, 0);
    list->scrollTo(list->model()->index(row, 0));
    // Taken after the scroll, because the rectangle is compared with the viewport and clicked in
    // its coordinates.
    const QRect r = list->entryRect(family);
    ASSERT_TRUE(list->viewport()->rect().contains(r.center()));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

// Every accent that follows the highlight colour, in the choices and the panel.
void expectAccents(Reader& r, const StyleChoices* c, QRgb colour)
{
    // The colour is compared with its alpha, so a translucent pick must reach the accents
    // translucent. Pass the choices as they are after the pick, since the ones before it may have
    // been replaced.
    const QColor accent = QColor::fromRgba(colour);
    EXPECT_EQ(c->boldSwitch()->switchControl()->onColor(), accent);
    EXPECT_EQ(c->fontList()->accent(), accent);
    ControlsPanel* p = r.panel();
    EXPECT_EQ(p->timeline()->sliderStyle().activeTrack, accent);
    EXPECT_EQ(p->rate()->sliderStyle().activeTrack, accent);
    EXPECT_EQ(p->scale()->sliderStyle().activeTrack, accent);
    EXPECT_EQ(p->aperture()->sliderStyle().thumb, accent);
    EXPECT_EQ(p->axis()->sliderStyle().thumb, accent);
    EXPECT_EQ(p->guidesToggle()->color(), accent);
    EXPECT_EQ(r.screen->wordDisplay()->style().highlightColor, colour);
}

} // namespace

TEST(StylePanel, DefaultsInBothPresentations)
{
    Reader wide({1200, 800});
    StyleChoices* inl = wide.openInline();
    ASSERT_TRUE(inl);
    Reader tall({700, 800});
    StyleChoices* sheet = choicesIn(tall.openSheet());
    ASSERT_TRUE(sheet);
    // One set of expectations for both presentations: they must start with the same presets, ring,
    // font and switch.
    for (StyleChoices* c : {inl, sheet}) {
        ASSERT_EQ(c->swatches().size(), 5);
        QList<QRgb> colours;
        for (const ColorSwatch* s : c->swatches())
            colours << s->color().rgba();
        EXPECT_EQ(colours, StylePanel::presets());
        EXPECT_EQ(ringed(c), QList<QRgb>{kTeal});
        EXPECT_EQ(c->fontList()->families(), wide.state().fontFamilies());
        EXPECT_EQ(c->fontList()->selectedFamily(), QStringLiteral("Roboto Mono"));
        EXPECT_EQ(c->fontList()->accent(), QColor::fromRgba(kTeal));
        EXPECT_FALSE(c->boldSwitch()->isChecked());
        EXPECT_EQ(c->boldSwitch()->title(), QStringLiteral("Bold Anchor Letter"));
        EXPECT_TRUE(hasLabel(c, QStringLiteral("HIGHLIGHT COLOR")));
        EXPECT_TRUE(hasLabel(c, QStringLiteral("FONT FAMILY")));
    }
    // Only the inline section has the "ANCHOR STYLE" caption; the sheet has a title.
    EXPECT_TRUE(hasLabel(inl, QStringLiteral("ANCHOR STYLE")));
    // The labels are sought in the sheet's whole content and not in its StyleChoices, because the
    // title may stand outside the choices.
    QWidget* sheetContent = tall.screen->findChild<BottomSheet*>()->content();
    EXPECT_FALSE(hasLabel(sheetContent, QStringLiteral("ANCHOR STYLE")));
    EXPECT_TRUE(hasLabel(sheetContent, QStringLiteral("APPEARANCE")));
}

TEST(StylePanel, PickedColoursRingTheirPresetOrNoneAndKeepTheirAlpha)
{
    // A ring needs the whole ARGB value to match. 0x80F2A766 has the red, green and blue of
    // kOrange, but its alpha of 0x80 instead of 0xFF leaves every swatch without a ring.
    const struct { QRgb picked; bool preset; const char* what; } cases[] = {
        {0xFF3366AA, false, "custom"},
        {kOrange, true, "equal to a preset"},
        {0x80F2A766, false, "a preset's colour at half alpha"},
        {0x804DD6C8, false, "translucent teal"},
    };
    for (const auto& c : cases) {
        // A new reader for each case, so that no dialog or ring is left over from the pick before.
        Reader r({1200, 800});
        StyleChoices* choices = r.openInline();
        click(choices->customColor());
        Dialog* dialog = r.dialog();
        ASSERT_TRUE(dialog) << c.what;
        ColorPicker* picker = pickerIn(dialog);
        ASSERT_TRUE(picker) << c.what;
        // The picker reports a colour as the user's pick.
        Q_EMIT picker->colorChanged(QColor::fromRgba(c.picked));
        EXPECT_EQ(r.state().highlightColor(), c.picked) << c.what;
        // Fetched again, because the pick may have rebuilt the choices that opened the dialog.
        choices = r.inlineStyle()->choices();
        EXPECT_EQ(ringed(choices), c.preset ? QList<QRgb>{c.picked} : QList<QRgb>{}) << c.what;
        expectAccents(r, choices, c.picked);
        EXPECT_EQ(r.inlineStyle()->section()->arrowColor(), QColor::fromRgba(c.picked)) << c.what;
    }
}

TEST(StylePanel, InlineSectionStartsClosedAndKeepsItsStateAcrossRebuilds)
{
    Reader r({1200, 800});
    CollapsibleSection* section = r.inlineStyle()->section();
    EXPECT_FALSE(section->isOpen());
    // A closed section holds no content: the choices are there only while it is open.
    EXPECT_EQ(section->content(), nullptr);
    // White at alpha 0x8A, about 0.54, is the arrow's colour while closed. Open, it takes the
    // highlight colour.
    EXPECT_EQ(section->arrowColor(), QColor::fromRgba(0x8AFFFFFF));

    StyleChoices* choices = r.openInline();
    ASSERT_TRUE(choices);
    EXPECT_EQ(section->arrowColor(), QColor::fromRgba(kTeal));
    EXPECT_EQ(choices->fontList()->height(), 180); // 800 × 0.24 cut to the maximum

    // Rebuilds of the reader: a setting, a play and a pause, a resize that
    // keeps the arrangement.
    click(r.panel()->guidesToggle());
    // Playing hides the controls and pausing shows them again. The 200 ms in between are one
    // word's interval, so the word changes as well.
    r.state().togglePlayPause();
    r.clocks.advance(200);
    r.state().togglePlayPause();
    // 1300 is still above 800, the greatest width with the tall arrangement, so the side panel
    // stays.
    r.screen->resize(1300, 800);
    QApplication::processEvents();
    // The very same section object must survive, since a new one would start closed.
    EXPECT_EQ(r.inlineStyle()->section(), section);
    EXPECT_TRUE(section->isOpen());
    ASSERT_TRUE(section->content());

    // A swatch tap rings at once and keeps the section open.
    click(r.inlineStyle()->choices()->swatches()[3]);
    EXPECT_EQ(r.state().highlightColor(), kYellow);
    EXPECT_TRUE(section->isOpen());
    EXPECT_EQ(ringed(r.inlineStyle()->choices()), QList<QRgb>{kYellow});
    EXPECT_EQ(section->arrowColor(), QColor::fromRgba(kYellow));

    click(section->header());
    EXPECT_FALSE(section->isOpen());
    // Lets queued events run before the content is checked, so its removal need not happen within
    // the click itself.
    QApplication::processEvents();
    EXPECT_EQ(section->content(), nullptr);
    EXPECT_EQ(section->arrowColor(), QColor::fromRgba(0x8AFFFFFF));
}

TEST(StylePanel, InlineChoicesWriteTheRecord)
{
    Reader r({1200, 800});
    StyleChoices* c = r.openInline();
    click(c->boldSwitch()->switchControl());
    EXPECT_TRUE(r.state().boldAnchor());
    // The choices are fetched anew after the click, so this reads the switch as the section now
    // shows it and not the one that was clicked.
    EXPECT_TRUE(r.inlineStyle()->choices()->boldSwitch()->isChecked());
    chooseFamily(r.inlineStyle()->choices()->fontList(), QStringLiteral("Oswald"));
    EXPECT_EQ(r.state().fontFamily(), QStringLiteral("Oswald"));
    EXPECT_EQ(r.inlineStyle()->choices()->fontList()->selectedFamily(), QStringLiteral("Oswald"));
    EXPECT_EQ(r.screen->wordDisplay()->style().fontFamily, QStringLiteral("Oswald"));
    // The bold setting was made before the font was chosen, and that second write must leave it
    // alone.
    EXPECT_TRUE(r.screen->wordDisplay()->style().boldAnchor);
}

TEST(StylePanel, InlineFontListHeightFollowsTheWindow)
{
    // In a window wider than tall the height is 0.24 of the window's, kept between 90 and 180: 600
    // gives 144, 300 gives 72 and is raised to 90, 900 gives 216 and is cut to 180. The two
    // windows that are not wider than tall get 150.
    const struct { QSize window; double height; } cases[] = {
        {{1000, 600}, 144.0}, {{1000, 300}, 90.0}, {{1400, 900}, 180.0}, {{900, 1000}, 150.0}, {{1000, 1000}, 150.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(StylePanel::inlineFontListHeight(c.window), c.height) << c.window.width() << "x" << c.window.height();
    // The insets come off the height first.
    EXPECT_DOUBLE_EQ(StylePanel::inlineFontListHeight(QSize(1000, 650), QMargins(0, 30, 0, 20)), 144.0);

    // The open section's list follows the window as it is resized.
    Reader r({1000, 600});
    EXPECT_EQ(r.openInline()->fontList()->height(), 144);
    // The widths all stay above 800, so the inline section remains, even at 900 × 1000 where the
    // window is taller than wide. 700 × 0.24 is 168.
    const struct { QSize window; int height; } resizes[] = {{{1000, 700}, 168}, {{1000, 300}, 90}, {{900, 1000}, 150}};
    for (const auto& c : resizes) {
        r.screen->resize(c.window);
        QApplication::processEvents();
        EXPECT_EQ(r.inlineStyle()->choices()->fontList()->height(), c.height) << c.window.height();
    }
}

TEST(StylePanel, SheetIsAsTallAsTheBottomPanel)
{
    // The height is 0.42 of the window's, kept between 260 and 420: 500 gives 210 and is raised to
    // 260, 800 gives 336, 1200 gives 504 and is cut to 420.
    const struct { int window; int height; } cases[] = {{500, 260}, {800, 336}, {1200, 420}};
    for (const auto& c : cases) {
        Reader r({700, c.window});
        EXPECT_EQ(r.panel()->styleSettings()->text(), QStringLiteral("STYLE SETTINGS"));
        BottomSheet* sheet = r.openSheet();
        ASSERT_TRUE(sheet) << c.window;
        EXPECT_EQ(sheet->sheet()->height(), c.height) << c.window;
        // QRect::bottom() is the last row inside the rectangle, so a sheet that stands on the
        // window's lower edge ends at the window's height less one.
        EXPECT_EQ(sheet->sheet()->geometry().bottom(), c.window - 1) << c.window;
        EXPECT_DOUBLE_EQ(qobject_cast<HeightConstrainedContainer*>(sheet->content())->maxHeight(), c.height);
    }

    // An open sheet follows the window as it is resized.
    Reader r({700, 800});
    // The QPointer turns null if a resize deletes the sheet, which the assertion in the loop then
    // catches.
    QPointer<BottomSheet> sheet = r.openSheet();
    for (const auto& c : cases) {
        r.screen->resize(700, c.window);
        QApplication::processEvents();
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->sheet()->height(), c.height) << "resized to " << c.window;
        EXPECT_EQ(sheet->sheet()->geometry().bottom(), c.window - 1) << "resized to " << c.window;
    }
}

TEST(StylePanel, SheetChoicesTakeEffectAtOnceAndTheSheetMarksThem)
{
    Reader r({700, 800});
    BottomSheet* sheet = r.openSheet();
    ASSERT_TRUE(sheet);
    // Tells at the end whether the sheet object outlived all the choices, which replace its
    // content but must not replace the sheet.
    QPointer<BottomSheet> alive(sheet);

    click(choicesIn(sheet)->swatches()[3]);
    EXPECT_EQ(r.state().highlightColor(), kYellow);
    EXPECT_EQ(ringed(choicesIn(sheet)), QList<QRgb>{kYellow});
    // The control panel behind the sheet has to follow the colour as well, while the sheet is
    // still open.
    expectAccents(r, choicesIn(sheet), kYellow);

    chooseFamily(choicesIn(sheet)->fontList(), QStringLiteral("Oswald"));
    EXPECT_EQ(r.state().fontFamily(), QStringLiteral("Oswald"));
    EXPECT_EQ(choicesIn(sheet)->fontList()->selectedFamily(), QStringLiteral("Oswald"));
    EXPECT_EQ(r.screen->wordDisplay()->style().fontFamily, QStringLiteral("Oswald"));

    click(choicesIn(sheet)->boldSwitch()->switchControl());
    EXPECT_TRUE(r.state().boldAnchor());
    EXPECT_TRUE(choicesIn(sheet)->boldSwitch()->isChecked());
    EXPECT_TRUE(r.screen->wordDisplay()->style().boldAnchor);
    // A second click takes the setting back, which shows that the rebuilt switch works from the
    // present value.
    click(choicesIn(sheet)->boldSwitch()->switchControl());
    EXPECT_FALSE(r.state().boldAnchor());

    // Runs queued events first, so that a close set off by one of the choices would show.
    QApplication::processEvents();
    EXPECT_TRUE(alive);
    EXPECT_FALSE(sheet->isClosing());
}

TEST(StylePanel, SheetCloseButtonLeavesTheRecordAsItWas)
{
    Reader r({700, 800});
    // A position other than 0, so that a reset to the first word would be noticed below.
    r.state().seekTo(2);
    QPointer<BottomSheet> sheet = r.openSheet();
    ASSERT_TRUE(sheet);
    QWidget* panelBefore = r.panel();
    const WordStyle before = WordStyle::fromState(r.state());
    IconButton* close = nullptr;
    // The button is picked out by its accessible name, as the content may hold other icon buttons.
    for (IconButton* b : sheet->content()->findChildren<IconButton*>())
        if (b->accessibleName() == QStringLiteral("Close"))
            close = b;
    ASSERT_TRUE(close);
    click(close);
    // The sheet goes away through the event loop, so this keeps processing events until the
    // QPointer is null.
    QTRY_VERIFY(!sheet);
    EXPECT_EQ(WordStyle::fromState(r.state()), before);
    EXPECT_EQ(r.state().currentIndex(), 2);
    EXPECT_TRUE(r.state().controlsVisible());
    EXPECT_FALSE(r.state().isPlaying());
    // The same panel object as before: closing without a choice must not rebuild the controls.
    EXPECT_EQ(r.panel(), panelBefore);
    EXPECT_TRUE(r.screen->controlsArea()->isVisible());
}

TEST(StylePanel, ColourDialogFromTheSheetWritesEachPickAndLeavesTheSheetOpen)
{
    Reader r({700, 800});
    QPointer<BottomSheet> sheet = r.openSheet();
    ASSERT_TRUE(sheet);
    click(choicesIn(sheet)->customColor());
    QPointer<Dialog> dialog = r.dialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title(), QStringLiteral("Pick a color"));
    ColorPicker* picker = pickerIn(dialog);
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->color().rgba(), kTeal); // starts at the present colour

    // The dialog stands above the sheet.
    const QList<QObject*> layers = r.screen->children();
    // Qt keeps child widgets in stacking order, the topmost last. A dialog that was not a direct
    // child of the screen would have index -1 and fail here.
    EXPECT_GT(layers.indexOf(dialog.data()), layers.indexOf(sheet.data()));

    // Two picks in the plane, one on the opacity bar: each is written at once.
    QWidget* plane = picker->plane();
    // The two points lie well apart in the plane, so the second pick also differs from the first
    // and the check for a change holds for both.
    for (QPoint at : {QPoint(plane->width() / 4, plane->height() / 3), QPoint(plane->width() * 3 / 4, plane->height() / 5)}) {
        const QRgb before = r.state().highlightColor();
        click(plane, at);
        EXPECT_NE(r.state().highlightColor(), before);
        EXPECT_EQ(r.state().highlightColor(), picker->color().rgba());
        expectAccents(r, choicesIn(sheet), r.state().highlightColor());
        // Neither pick equals a preset, so the ring that kTeal had at the start must be gone.
        EXPECT_EQ(ringed(choicesIn(sheet)), QList<QRgb>{});
    }
    Slider* opacity = picker->alphaSlider();
    // A click at the middle of the bar must leave the colour partly transparent. The exact alpha
    // is left open and only its limits are checked.
    click(opacity, {opacity->width() / 2, opacity->height() / 2});
    const QRgb picked = r.state().highlightColor();
    EXPECT_LT(qAlpha(picked), 0xFF);
    EXPECT_GT(qAlpha(picked), 0);
    EXPECT_EQ(picked, picker->color().rgba());

    RaisedButton* gotIt = dialog->findChild<RaisedButton*>();
    ASSERT_TRUE(gotIt);
    EXPECT_EQ(gotIt->text(), QStringLiteral("Got it"));
    click(gotIt);
    QTRY_VERIFY(!dialog);
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(sheet->isClosing());
    // Closing the dialog neither reverts the last pick nor writes another colour.
    EXPECT_EQ(r.state().highlightColor(), picked);
    expectAccents(r, choicesIn(sheet), picked);
}

TEST(StylePanel, TheSheetStaysOnTopWhenTheArrangementChangesBeneathIt)
{
    Reader r({700, 800});
    QPointer<BottomSheet> sheet = r.openSheet();
    ASSERT_TRUE(sheet);
    // Goes from the tall arrangement to the wide one and back, so the controls are rebuilt beneath
    // the open sheet in both directions.
    for (int width : {1200, 700}) {
        r.screen->resize(width, 800);
        QApplication::processEvents();
        ASSERT_TRUE(sheet);
        // What lies under a point of the sheet, and of the barrier over the
        // new controls area, belongs to the sheet's layer.
        const QPoint inSheet = sheet->sheet()->geometry().center();
        // At width 1200 this is (1180, 40), within the 350 pixels at the right that the side panel
        // takes, so a panel raised above the sheet would be hit here.
        const QPoint onBarrier(width - 20, 40);
        for (QPoint at : {inSheet, onBarrier}) {
            // childAt() gives the topmost widget at the point. It may be the sheet itself, where
            // none of its children lies, or something inside it.
            QWidget* hit = r.screen->childAt(at);
            EXPECT_TRUE(hit == sheet || sheet->isAncestorOf(hit)) << width << " at " << at.x() << "," << at.y();
        }
    }
}

TEST(StylePanel, ModalLayersHoldTheKeyboardAndGiveItBackToTheRebuiltOpener)
{
    Reader r({600, 900});
    r.screen->activateWindow();
    // QApplication::focusWidget() is null unless the window is active, so nothing below could be
    // checked without this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(r.screen.get()));
    QPointer<BottomSheet> sheet = r.openSheet();
    ASSERT_TRUE(sheet);
    click(choicesIn(sheet)->customColor());
    QPointer<Dialog> dialog = r.dialog();
    ASSERT_TRUE(dialog);
    ColorPicker* picker = pickerIn(dialog);
    ASSERT_TRUE(picker);
    // One pick rebuilds the sheet: the "+" that opened the dialog is gone.
    click(picker->plane(), {picker->plane()->width() / 3, picker->plane()->height() / 3});
    QApplication::processEvents();
    // processEvents() does not carry out deleteLater() when no event loop is running, so the
    // pending deletions are sent by hand. Only then is the old opener really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(dialog->isAncestorOf(QApplication::focusWidget()));
    // Sent to whatever has the focus inside the dialog, so Escape has to find its way from there
    // to the dialog.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dialog);
    ASSERT_TRUE(sheet);
    // The focus goes to the "+" of the rebuilt sheet, since the one that was clicked no longer
    // exists.
    EXPECT_EQ(QApplication::focusWidget(), choicesIn(sheet)->customColor());

    // Tab walks the sheet's controls only.
    for (int i = 0; i < 25; ++i) {
        // Every fifth step goes backwards, so 20 steps forward and 5 back test both directions.
        // The sheet itself must not take the focus, only widgets inside it.
        QWidget* f = QApplication::focusWidget();
        ASSERT_TRUE(f);
        EXPECT_TRUE(f != sheet && sheet->isAncestorOf(f)) << i << " " << f->metaObject()->className();
        QTest::keyClick(f, i % 5 == 4 ? Qt::Key_Backtab : Qt::Key_Tab);
    }

    // Focus forced onto the controls behind comes back, and their keys do nothing.
    const qint64 index = r.state().currentIndex();
    ControlsPanel* panel = r.panel();
    QSignalSpy newSession(panel->newSession(), &QAbstractButton::clicked);
    panel->timeline()->setFocus(Qt::OtherFocusReason);
    // The keys go straight to the widgets behind, whatever has the focus. End would otherwise move
    // the timeline to the last word, and Space would click the button.
    QTest::keyClick(panel->timeline(), Qt::Key_End);
    QTest::keyClick(panel->newSession(), Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_EQ(r.state().currentIndex(), index);
    EXPECT_EQ(newSession.size(), 0);
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_TRUE(sheet->isAncestorOf(QApplication::focusWidget()));
    EXPECT_FALSE(sheet->isClosing());
}

TEST(StylePanel, ThePickerTurnsWithTheWindowAndFitsTheCard)
{
    Reader r({1100, 760});
    click(r.openInline()->customColor());
    QPointer<Dialog> dialog = r.dialog();
    ASSERT_TRUE(dialog);
    ColorPicker* picker = pickerIn(dialog);
    ASSERT_TRUE(picker);
    // The picker lies in landscape when the window is wider than tall, however small the
    // difference: 490 × 480 does, 360 × 480 does not.
    const struct { QSize window; bool landscape; } cases[] = {
        {{1100, 760}, true}, {{600, 900}, false}, {{700, 650}, true}, {{360, 480}, false}, {{490, 480}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.window.width() << "x" << c.window.height());
        r.screen->resize(c.window);
        // One layout pass can post the next, so several rounds of events let the sizes settle
        // before they are measured.
        for (int i = 0; i < 4; ++i)
            QApplication::processEvents();
        // The dialog was opened from the inline section, and the narrower windows replace that
        // arrangement. The dialog must outlive its opener.
        ASSERT_TRUE(dialog);
        EXPECT_EQ(picker->isLandscape(), c.landscape);
        const QRect card = dialog->card()->geometry();
        EXPECT_TRUE(dialog->rect().contains(card));
        const QList<QWidget*> parts = {picker->plane(), picker->preview(), picker->hueSlider(), picker->alphaSlider(),
                                       picker->readoutSelector(), picker->readoutView()};
        for (QWidget* part : parts) {
            // Brings the part into the dialog's coordinates, however deeply it is nested, to
            // compare it with the card.
            const QRect at(part->mapTo(dialog.data(), QPoint(0, 0)), part->size());
            // Across: always inside the card; down, the content may scroll.
            EXPECT_GE(at.left(), card.left()) << part->metaObject()->className();
            EXPECT_LE(at.right(), card.right()) << part->metaObject()->className();
            // A part may shrink below its hint but not below 100 pixels. One whose hint is
            // smaller, say 60, needs only those 60.
            EXPECT_GE(part->width(), std::min(part->sizeHint().width(), 100));
        }
        EXPECT_EQ(picker->plane()->width(), picker->plane()->height());
        // The read-out shows whole numbers, not an elided dot.
        EXPECT_GE(picker->readoutView()->width(), 150);
    }
}

TEST(StylePanel, AChoiceInTheSheetKeepsTheFontListWhereItWas)
{
    Reader r({600, 900});
    QPointer<BottomSheet> sheet = r.openSheet();
    ASSERT_TRUE(sheet);
    FontList* list = choicesIn(sheet)->fontList();
    QApplication::processEvents();
    ASSERT_GT(list->verticalScrollBar()->maximum(), 0) << "the list must scroll for this test";
    // Scroll so that "Lato" is in view, not at the top, and tap it.
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum() / 2);
    const int offset = list->scrollOffset();
    QRect lato = list->entryRect(QStringLiteral("Lato"));
    // Half way down may not bring "Lato" into view on every list height. The end of the list is
    // tried then, and the rectangle is read again because scrolling moves it.
    if (!list->viewport()->rect().contains(lato.center())) {
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
        lato = list->entryRect(QStringLiteral("Lato"));
    }
    // Read after the last scroll and before the tap, as the offset that the rebuilt list must
    // show.
    const int kept = list->scrollOffset();
    (void)offset;
    ASSERT_TRUE(list->viewport()->rect().contains(lato.center()));
    // Kept in the sheet's coordinates, because the sheet stays while the tap replaces the list and
    // its viewport.
    const QPoint pointer = list->viewport()->mapTo(sheet.data(), lato.center());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, lato.center());
    QApplication::processEvents();
    EXPECT_EQ(r.state().fontFamily(), QStringLiteral("Lato"));

    FontList* rebuilt = choicesIn(sheet)->fontList();
    // Makes sure the list really was rebuilt, without which the offset would prove nothing. The
    // old pointer is only compared, not followed.
    ASSERT_NE(rebuilt, list);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    EXPECT_EQ(rebuilt->scrollOffset(), kept);
    // The same point on the sheet, mapped into the new list, must still lie over the tapped
    // family, so that nothing jumps under the pointer.
    const QModelIndex under = rebuilt->indexAt(rebuilt->viewport()->mapFrom(sheet.data(), pointer));
    EXPECT_EQ(under.data().toString(), QStringLiteral("Lato"));

    // A sheet opened afresh shows the chosen family.
    sheet->close();
    QApplication::processEvents();
    sheet = r.openSheet();
    ASSERT_TRUE(sheet);
    // Gives the new sheet a few rounds of events to lay itself out and scroll before the entry's
    // place is read.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    FontList* fresh = choicesIn(sheet)->fontList();
    EXPECT_TRUE(fresh->viewport()->rect().contains(fresh->entryRect(QStringLiteral("Lato")).center()));
}
