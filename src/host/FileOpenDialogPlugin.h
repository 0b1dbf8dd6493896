#pragma once

#include <QObject>

namespace tevilo::engine {
class PluginRegistrar;
}

namespace tevilo::host {

// The native side of the file-open dialog: the platform's own dialog, one
// file, filtered by extension; it answers with the file's path (as the
// system's bytes), name and size.
class FileOpenDialogPlugin : public QObject
{
    Q_OBJECT
public:
    static void registerWithRegistrar(engine::PluginRegistrar* registrar);
};

} // namespace tevilo::host
