#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace tevilo::engine {
class Engine;
}

namespace tevilo {

// One plug-in's app side and how to install it.
struct PluginInstall {
    QString name;
    std::function<void()> install;
};

// The app sides of the plug-ins on `engine`'s channels, in the order the host
// registers their native sides: file-open dialog, then application directory.
// Without an engine each of them throws when installed.
std::vector<PluginInstall> defaultPluginInstalls(engine::Engine* engine);

// Installs each plug-in in its own guard: one that throws is reported in one
// console line and the next is still installed. Returns how many installed.
int registerPlugins(const std::vector<PluginInstall>& plugins);

// The entry main: runs TeviloApp as the root of `engine`'s view and, when
// the arguments the engine hands over name a file, or "-" for standard input,
// imports it on the start screen. Without an engine (a test, a tool) the app shows in a window of its
// own and opens no file.
void appMain(engine::Engine* engine);

} // namespace tevilo

extern "C" {
// The entry points by which the engine finds and runs the app code; the
// engine hands itself to both.
Q_DECL_EXPORT void tevilo_app_register_plugins(tevilo::engine::Engine* engine);
Q_DECL_EXPORT void tevilo_app_main(tevilo::engine::Engine* engine);
}
