#include "ApplicationDirectory.h"

#include "Engine.h"
#include "MethodChannel.h"
#include "PluginChannels.h"

#include <QPointer>

#include <memory>
#include <stdexcept>

namespace tevilo {
namespace {
std::unique_ptr<engine::MethodChannel>& channel()
{
    static std::unique_ptr<engine::MethodChannel> c;
    return c;
}
} // namespace

void ApplicationDirectory::registerWith()
{
    auto* eng = engine::Engine::current();
    if (!eng)
        throw std::runtime_error("no engine is running to carry the application directory's channel");
    channel() = std::make_unique<engine::MethodChannel>(eng->messenger(), channels::applicationDirectory());
}

bool ApplicationDirectory::isRegistered()
{
    return channel() != nullptr;
}

void ApplicationDirectory::supportDirectory(QObject* context, std::function<void(QString)> callback)
{
    if (!channel()) {
        callback(QString());
        return;
    }
    QPointer<QObject> guard(context);
    channel()->invokeMethod(QStringLiteral("getApplicationSupportDirectory"), {},
                            [guard, callback](const engine::MethodResult& r) {
                                if (guard)
                                    callback(r.ok() ? r.value.toString() : QString());
                            });
}

} // namespace tevilo
