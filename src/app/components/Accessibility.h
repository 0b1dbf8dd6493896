#pragma once

namespace tevilo {

// Tells assistive technology what Tevilo's own drawn controls are where Qt
// cannot: a Slider is a slider with its value and range, a colour swatch a
// radio button that is selected when chosen, a button with an `expanded`
// property (a section header) an expandable button, a percentage label a
// progress value, and the colour picker's plane and read-out tell their values
// in words. Buttons (a Switch is a checkable one) are otherwise Qt's own.
// Installed once, with the theme.
void installAccessibility();

} // namespace tevilo
