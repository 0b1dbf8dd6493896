/*
 * Reads the controls the way a screen reader does, through Qt's accessible interfaces, and checks
 * role, name, value and state against the widgets. The first test takes a slider and a switch by
 * themselves. The second walks a whole reader panel in one sequence, where later steps depend on
 * earlier ones: the style section must be opened before its swatches can be read, and the colour
 * dialog is reached from there.
 */
#include "components/Accessibility.h"
#include "components/Animations.h"
#include "components/CollapsibleSection.h"
#include "components/ColorPicker.h"
#include "components/ColorSwatch.h"
#include "components/Dialog.h"
#include "components/IconButton.h"
#include "components/Slider.h"
#include "components/Switch.h"
#include "ManualClock.h"
#include "screens/reader/ControlsPanel.h"
#include "screens/reader/ReaderScreen.h"
#include "screens/reader/StylePanel.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <QAccessible>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tevilo;

TEST(Accessibility, SlidersAndSwitchesSayWhatTheyAre)
{
    // Has to come before the first query, because Qt keeps the interface it makes for an object
    // and hands the same one out again.
    installAccessibility();
    Slider slider(QStringLiteral("Rate"), Slider::accentTrack(Qt::cyan));
    slider.setRange(60.0, 1000.0);
    slider.setValue(300.0);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&slider);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Slider);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Rate"));
    QAccessibleValueInterface* v = a->valueInterface();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->currentValue().toDouble(), 300.0);
    EXPECT_EQ(v->minimumValue().toDouble(), 60.0);
    EXPECT_EQ(v->maximumValue().toDouble(), 1000.0);
    // a value set by assistive technology is asked for, not taken
    QSignalSpy asked(&slider, &Slider::valueChanged);
    // 2000 is above the range of 60 to 1000, so the signal carries 1000. Nothing here is connected
    // to apply it, and the slider therefore stays at 300.
    v->setCurrentValue(2000.0);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first().first().toDouble(), 1000.0);
    EXPECT_EQ(slider.value(), 300.0);

    SwitchRow row(QStringLiteral("Bold Anchor Letter"));
    row.setChecked(true);
    QAccessibleInterface* s = QAccessible::queryAccessibleInterface(&row);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->role(), QAccessible::CheckBox);
    EXPECT_TRUE(s->state().checked);
    row.setChecked(false);
    // The same interface is read again after the change, so its state must come from the widget at
    // each call and not from a stored copy.
    EXPECT_FALSE(s->state().checked);
}

namespace {

// Every name and value in the accessible tree under `root`.
void collectTexts(QAccessibleInterface* a, QStringList& out, int depth = 0)
{
    // A null child ends the branch, and the depth limit stops the walk should the tree ever lead
    // back into itself.
    if (!a || depth > 40)
        return;
    out << a->text(QAccessible::Name) << a->text(QAccessible::Value) << a->text(QAccessible::Description);
    for (int i = 0; i < a->childCount(); ++i)
        collectTexts(a->child(i), out, depth + 1);
}

// Looks for U+E000 to U+F8FF, the private use area of the basic plane, where a character has no
// agreed meaning and could not be read aloud. It works on single UTF-16 units, so private
// characters beyond that plane are not matched.
bool hasPrivateUseGlyph(const QString& s)
{
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.unicode() >= 0xE000 && c.unicode() <= 0xF8FF; });
}

} // namespace

TEST(Accessibility, ThePanelTellsStatesAndValuesNeverIconGlyphs)
{
    installAccessibility();
    Animations::setEnabled(false);
    // Declared before the screen, so the clocks are destroyed after the screen that was given
    // their factory.
    tevilo::testing::ManualClocks clocks;
    ReaderScreen screen(QStringLiteral("one two three four"), clocks.factory());
    screen.resize(1200, 800);
    screen.show();
    QApplication::processEvents();
    ReaderScreenState& st = screen.state();
    st.togglePlayPause();
    st.togglePlayPause();
    // Position 1 in a text of four words is the 25% expected below.
    st.seekTo(1.0);
    auto* panel = qobject_cast<ControlsPanel*>(screen.controlsContent());
    ASSERT_TRUE(panel);
    auto a11y = [](QObject* o) { return QAccessible::queryAccessibleInterface(o); };

    // The percentage is a named value.
    QAccessibleInterface* percent = a11y(panel->percentage());
    EXPECT_EQ(percent->text(QAccessible::Name), QStringLiteral("Percent read"));
    EXPECT_EQ(percent->text(QAccessible::Value), QStringLiteral("25%"));
    ASSERT_TRUE(percent->valueInterface());
    EXPECT_EQ(percent->valueInterface()->currentValue().toInt(), 25);

    // The toggles are checkable and follow the record.
    for (IconButton* toggle : {panel->guidesToggle(), panel->autoResizeToggle()}) {
        QAccessibleInterface* t = a11y(toggle);
        EXPECT_TRUE(t->state().checkable) << toggle->accessibleName().toStdString();
        EXPECT_TRUE(t->state().checked) << toggle->accessibleName().toStdString();
        toggle->click();
        // Both toggles begin checked, so one click must clear the state.
        EXPECT_FALSE(a11y(toggle)->state().checked) << toggle->accessibleName().toStdString();
    }
    // The click has to reach the reader's own state too, not just the look of the button.
    EXPECT_FALSE(st.showGuides());

    // The STYLE header is an expandable button with its state.
    CollapsibleSection* section = panel->inlineStyle()->section();
    QAccessibleInterface* header = a11y(section->header());
    EXPECT_EQ(header->text(QAccessible::Name), QStringLiteral("STYLE"));
    EXPECT_EQ(header->role(), QAccessible::Button);
    EXPECT_TRUE(header->state().expandable);
    EXPECT_TRUE(header->state().collapsed);
    // Opens the section by the action assistive technology would use, without a mouse event.
    header->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(section->isOpen());
    EXPECT_TRUE(a11y(section->header())->state().expanded);

    // The chosen swatch says so, the others do not.
    StyleChoices* choices = panel->inlineStyle()->choices();
    ASSERT_TRUE(choices);
    for (int i = 0; i < choices->swatches().size(); ++i) {
        QAccessibleInterface* s = a11y(choices->swatches()[i]);
        // With nothing chosen yet, the first swatch is the selected one, and it must be the only
        // one.
        EXPECT_EQ(s->state().selected, i == 0) << i;
        EXPECT_EQ(s->state().checked, i == 0) << i;
    }

    // No icon glyph is handed over as a word anywhere in the panel.
    QStringList texts;
    // Walked after the section has opened, so the style controls are covered along with the rest
    // of the panel.
    collectTexts(a11y(panel), texts);
    for (const QString& t : texts)
        EXPECT_FALSE(hasPrivateUseGlyph(t)) << t.toStdString();

    // The colour plane and the read-out are named and tell their values.
    QTest::mouseClick(choices->customColor(), Qt::LeftButton);
    auto* dialog = screen.findChild<Dialog*>();
    ASSERT_TRUE(dialog);
    auto* picker = dialog->findChild<ColorPicker*>();
    ASSERT_TRUE(picker);
    QAccessibleInterface* plane = a11y(picker->plane());
    EXPECT_FALSE(plane->text(QAccessible::Name).isEmpty());
    // Only the start is compared, so the numbers that follow are left open.
    EXPECT_TRUE(plane->text(QAccessible::Value).startsWith(QStringLiteral("Saturation ")));
    QAccessibleInterface* readout = a11y(picker->readoutView());
    EXPECT_EQ(readout->text(QAccessible::Name), QStringLiteral("Colour values"));
    EXPECT_EQ(readout->text(QAccessible::Value), QStringLiteral("R 77, G 214, B 200, A 255"));
    // Closed, with its events handled, before the screen and the clocks go out of scope.
    dialog->close();
    QApplication::processEvents();
}
