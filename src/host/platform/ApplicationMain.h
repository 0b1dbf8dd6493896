#pragma once

#include <functional>
#include <memory>

namespace tevilo::engine {
class EngineAppDelegate;
}

namespace tevilo::host {

class HostWindow;

// What the main interface definition makes: the application delegate and the
// main window (whose awakeFromNib runs once it is loaded).
struct MainInterface {
    std::function<std::unique_ptr<engine::EngineAppDelegate>()> makeDelegate;
    std::function<HostWindow*()> makeMainWindow;
};

// Creates the shared application, loads the main interface, runs the event
// loop and returns the status the application ends with.
int applicationMain(int argc, char** argv, const MainInterface& interface);

} // namespace tevilo::host
