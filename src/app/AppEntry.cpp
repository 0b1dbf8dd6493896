/*
 * Starts the application for an engine through two C functions, one that installs the platform
 * plug-ins and one that builds and runs the app. Once the app is running, the engine's arguments
 * decide whether it opens standard input, a file or nothing. Both paths accept a null engine: the
 * plug-ins then get a null messenger, and no arguments are read.
 */
#include "AppEntry.h"

#include "Engine.h"
#include "EntrypointArguments.h"
#include "intake/PickedFile.h"
#include "plugins/ApplicationDirectory.h"
#include "plugins/FileOpenDialog.h"
#include "RunApp.h"
#include "TeviloApp.h"

#include <cstdio>
#include <exception>

namespace tevilo {

std::vector<PluginInstall> defaultPluginInstalls(engine::Engine* engine)
{
    engine::BinaryMessenger* messenger = engine ? engine->messenger() : nullptr;
    return {
        {QStringLiteral("file_open_dialog"), [messenger] { FileOpenDialog::registerWith(messenger); }},
        {QStringLiteral("application_directory"), [messenger] { ApplicationDirectory::registerWith(messenger); }},
    };
}

// Each install has its own try, so one that throws is reported and the next still runs. The result
// counts successes only: 1 if one of two fails.
int registerPlugins(const std::vector<PluginInstall>& plugins)
{
    int installed = 0;
    for (const PluginInstall& plugin : plugins) {
        try {
            plugin.install();
            ++installed;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "Tevilo: the %s plug-in failed to install: %s. The application may not work as expected.\n",
                         qPrintable(plugin.name), e.what());
        } catch (...) {
            std::fprintf(stderr, "Tevilo: the %s plug-in failed to install: unknown error. The application may not work as expected.\n",
                         qPrintable(plugin.name));
        }
    }
    return installed;
}

void appMain(engine::Engine* engine)
{
    auto* app = new TeviloApp;
    // runApp has to return with app still alive, as the calls below use it.
    runApp(engine, app);
    if (!engine)
        return;
    const engine::EntrypointArguments arguments = engine::parseEntrypointArguments(engine->arguments());
    // Standard input wins when a file is named too.
    if (arguments.standardInput)
        app->openStandardInput();
    else if (!arguments.file.isEmpty())
        app->openFile(pathFromSystem(arguments.file));
}

} // namespace tevilo

extern "C" void tevilo_app_register_plugins(tevilo::engine::Engine* engine)
{
    tevilo::registerPlugins(tevilo::defaultPluginInstalls(engine));
}

extern "C" void tevilo_app_main(tevilo::engine::Engine* engine)
{
    tevilo::appMain(engine);
}
