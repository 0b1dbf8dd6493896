#pragma once

#include <QObject>

namespace tevilo::engine {
class PluginRegistrar;
}

namespace tevilo::host {

// The native side of the application-directory service: the per-user
// application support folder.
class ApplicationDirectoryPlugin : public QObject
{
    Q_OBJECT
public:
    static void registerWithRegistrar(engine::PluginRegistrar* registrar);
};

} // namespace tevilo::host
