#include "StartUp.h"

#include "FontConfigWarmup.h"

#include <QAccessible>

namespace tevilo::host {

void prepareForWindow(FontConfigWarmup& fonts)
{
    (void)QAccessible::isActive();
    fonts.readFontDatabase();
}

} // namespace tevilo::host
