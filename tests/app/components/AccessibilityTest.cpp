#include "Accessibility.h"
#include "Slider.h"
#include "Switch.h"

#include <QAccessible>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tevilo;

TEST(Accessibility, SlidersAndSwitchesSayWhatTheyAre)
{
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
    EXPECT_FALSE(s->state().checked);
}
