#include "ApplicationDirectory.h"

#include "AppChannel.h"
#include "PluginChannels.h"

namespace tevilo {
namespace {
AppChannel& channel()
{
    static AppChannel c(channels::applicationDirectory());
    return c;
}
} // namespace

void ApplicationDirectory::registerWith()
{
    channel().install();
}

bool ApplicationDirectory::isRegistered()
{
    return channel().isOpen();
}

void ApplicationDirectory::supportDirectory(QObject* context, std::function<void(QString)> callback)
{
    channel().invoke(QStringLiteral("getApplicationSupportDirectory"), {}, context,
                     [callback](const engine::MethodResult& r) { callback(r.ok() ? r.value.toString() : QString()); });
}

} // namespace tevilo
