#include "AppEntry.h"

#include "Engine.h"
#include "EntrypointArguments.h"
#include "intake/PickedFile.h"
#include "plugins/ApplicationDirectory.h"
#include "plugins/FileOpenDialog.h"
#include "RunApp.h"
#include "TeviloApp.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <exception>

namespace tevilo {

namespace {

// The program's words as the system passed them, before any decoding; empty
// where the system does not tell.
QList<QByteArray> rawCommandLine()
{
    QFile cmdline(QStringLiteral("/proc/self/cmdline"));
    if (!cmdline.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> words = cmdline.readAll().split('\0');
    if (!words.isEmpty() && words.constLast().isEmpty())
        words.removeLast();
    return words;
}

} // namespace

std::vector<PluginInstall> defaultPluginInstalls(engine::Engine* engine)
{
    engine::BinaryMessenger* messenger = engine ? engine->messenger() : nullptr;
    return {
        {QStringLiteral("file_open_dialog"), [messenger] { FileOpenDialog::registerWith(messenger); }},
        {QStringLiteral("application_directory"), [messenger] { ApplicationDirectory::registerWith(messenger); }},
    };
}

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

void appMain(engine::Engine* engine, const QStringList& arguments)
{
    auto* app = new TeviloApp;
    runApp(engine, app);
    const QString file = engine::parseEntrypointArguments(arguments.mid(1)).file;
    if (!file.isEmpty())
        app->openFile(pathFromCommandLine(file, rawCommandLine()));
}

} // namespace tevilo

extern "C" void tevilo_app_register_plugins(tevilo::engine::Engine* engine)
{
    tevilo::registerPlugins(tevilo::defaultPluginInstalls(engine));
}

extern "C" void tevilo_app_main(tevilo::engine::Engine* engine)
{
    tevilo::appMain(engine, QCoreApplication::arguments());
}
