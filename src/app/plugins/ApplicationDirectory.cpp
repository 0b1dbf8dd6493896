/*
 * Asks the plug-in channel for the support folder and reduces its reply to a path.
 */
#include "plugins/ApplicationDirectory.h"

#include "PluginChannels.h"
#include "plugins/AppChannel.h"

namespace tevilo {
namespace {
namespace ch = channels::applicationDirectory;

AppChannel& channel()
{
    // Created on first use and shared by both methods; it stays closed until registerWith installs
    // a messenger.
    static AppChannel c(ch::name());
    return c;
}
} // namespace

void ApplicationDirectory::registerWith(engine::BinaryMessenger* messenger)
{
    channel().install(messenger);
}

void ApplicationDirectory::supportDirectory(QObject* context, std::function<void(QString)> callback)
{
    channel().invoke(ch::getApplicationSupportDirectory(), {}, context,
                     [callback](const engine::MethodResult& r) { callback(r.ok() ? r.value.toString() : QString()); });
}

} // namespace tevilo
