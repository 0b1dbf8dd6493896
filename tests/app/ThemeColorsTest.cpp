/*
 * Checks that blending two colours gives back each end exactly and is linear in between.
 */
#include "theme/ThemeColors.h"

#include <gtest/gtest.h>

using namespace tevilo;

TEST(ThemeColors, MixRunsEachChannelAndTheAlphaInAStraightLine)
{
    const QColor from = QColor::fromRgba(0x00000000); // transparent black
    const QColor to = QColor::fromRgba(0xFF4DD6C8);
    EXPECT_EQ(colors::mix(from, to, 0.0).rgba(), from.rgba());
    EXPECT_EQ(colors::mix(from, to, 1.0).rgba(), to.rgba());
    // Starting from all zeros, halfway is half the end value: red is 77 / 255 / 2, about 0.151.
    const QColor half = colors::mix(from, to, 0.5);
    EXPECT_NEAR(half.alphaF(), 0.5, 1e-3);
    EXPECT_NEAR(half.redF(), 0x4D / 255.0 / 2, 1e-3);
    EXPECT_NEAR(half.greenF(), 0xD6 / 255.0 / 2, 1e-3);
    EXPECT_NEAR(half.blueF(), 0xC8 / 255.0 / 2, 1e-3);
}
