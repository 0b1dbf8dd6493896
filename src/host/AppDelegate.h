#pragma once

#include "EngineAppDelegate.h"

namespace tevilo::host {

class AppDelegate : public engine::EngineAppDelegate
{
public:
    // Closing the one window ends Tevilo; no process stays without a window.
    bool applicationShouldTerminateAfterLastWindowClosed() const override { return true; }
    bool applicationSupportsSecureRestorableState() const override { return true; }
};

} // namespace tevilo::host
