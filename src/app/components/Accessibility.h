#pragma once

namespace tevilo {

// Tells assistive technology what Tevilo's own controls are: a Slider is a
// slider with its value and range, a Switch a check box with its state, a
// colour swatch a radio button that is selected when chosen, a section header
// an expandable button, a percentage label a progress value, and the colour
// picker's plane and read-out tell their values in words.
// Installed once, with the theme.
void installAccessibility();

} // namespace tevilo
