#pragma once

namespace tevilo {

// Tells assistive technology what Tevilo's own controls are: a Slider is a
// slider with its value and range, a Switch a check box with its state.
// Installed once, with the theme.
void installAccessibility();

} // namespace tevilo
