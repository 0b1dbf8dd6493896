#pragma once

// What every benchmark program's main() starts with: the platform it draws
// on, its application, and for those that measure the reader, the product's
// theme and animations switched as the figure needs them.

#include "components/Animations.h"
#include "Target.h"
#include "theme/Theme.h"

#include <QApplication>

namespace tevilo::bench {

// Benchmarks draw offscreen unless the caller names a platform (the start-up
// scripts run them on a display).
inline void useOffscreenUnlessNamed()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

namespace detail {
struct OffscreenUnlessNamed
{
    OffscreenUnlessNamed() { useOffscreenUnlessNamed(); }
};
} // namespace detail

// The application of a widget benchmark; the platform is chosen before it
// exists.
class BenchApplication : private detail::OffscreenUnlessNamed, public QApplication
{
public:
    BenchApplication(int& argc, char** argv)
        : QApplication(argc, argv)
    {
    }
};

// The same dressed as the product: its theme, and the slides and fades on or
// off (off where they would spread one change over many frames).
class ThemedBenchApplication : public BenchApplication
{
public:
    ThemedBenchApplication(int& argc, char** argv, bool animations)
        : BenchApplication(argc, argv)
    {
        Theme::instance().applyTo(*this);
        Animations::setEnabled(animations);
    }
};

} // namespace tevilo::bench
