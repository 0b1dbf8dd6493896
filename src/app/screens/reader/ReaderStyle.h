#pragma once

#include "theme/ThemeColors.h"

#include <QColor>
#include <QRgb>

namespace tevilo::readerstyle {

// The reader screen's sizes, colours and durations, named after what they mean.
constexpr double wideThreshold = 800.0;       // wider than this: side panel
constexpr int sidePanelWidth = 350;
constexpr QRgb sidePanelFill = 0xF2070A10;    // 0xFF070A10 at alpha 0.95
constexpr QRgb sidePanelBorder = 0x1AFFFFFF;
constexpr QRgb sidePanelShadow = 0x80000000;  // black at alpha 0.5
constexpr double sidePanelShadowBlur = 20.0;
constexpr double sidePanelShadowSpread = 5.0;
constexpr int panelPadding = 24;
constexpr int bottomPanelPaddingBottom = 30;
constexpr QRgb panelTint = 0xFF070A10;
constexpr double bottomPanelBlur = 20.0;
constexpr double bottomPanelRadius = 24.0;
constexpr QRgb captionColor = colors::disabledWhite;
constexpr double captionSpacing = 2.0;
constexpr int captionGap = 20;

constexpr QRgb backgroundTop = 0xFF05070B;
constexpr QRgb backgroundBottom = 0xFF101A23;
constexpr QRgb guideBarColor = 0x1AFFFFFF;    // white at alpha 0.1
constexpr double guideBarWidth = 2.0;
constexpr double guideBarHeight = 10.0;
constexpr double guideGapPerFontSize = 1.2;
constexpr QRgb reticleColor = 0x0DFFFFFF;     // white at alpha 0.05
constexpr double progressHeight = 2.0;

constexpr int closeIconSize = 30;
constexpr int closeInset = 20;                // from the top and right edges
constexpr int closeTouchPadding = 7;          // around the icon, for the pointer

constexpr int guideFadeMs = 300;
constexpr int closeFadeMs = 200;
constexpr int panelSlideMs = 300;

// The bottom panel's height: 0.42 of the window's height, kept to 260..420.
inline double portraitControlsHeight(double windowHeight)
{
    const double h = windowHeight * 0.42;
    return h < 260.0 ? 260.0 : (h > 420.0 ? 420.0 : h);
}

} // namespace tevilo::readerstyle
