/*
 * Answers one method on the application-directory channel with Qt's per-user data path, and any
 * other with not-implemented.
 */
#include "ApplicationDirectoryPlugin.h"

#include "MethodChannel.h"
#include "PluginChannels.h"
#include "PluginRegistrar.h"

#include <QStandardPaths>

namespace tevilo::host {

void ApplicationDirectoryPlugin::registerWithRegistrar(engine::PluginRegistrar* registrar)
{
    const engine::MethodChannel channel(registrar->messenger(), channels::applicationDirectory());
    channel.setMethodCallHandler([](const QString& method, const QVariant&, engine::MethodChannel::ResultCallback result) {
        // Only a path is returned: writableLocation does not create the folder, and gives an empty
        // string when it can determine no location.
        if (method == QLatin1String("getApplicationSupportDirectory"))
            result(engine::MethodResult::success(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
        else
            result(engine::MethodResult::notImplemented());
    });
}

} // namespace tevilo::host
