#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace tevilo::engine {
class BinaryMessenger;
}

namespace tevilo {

// The app side of the application-directory plug-in: the per-user folder in
// which the application may keep its support files.
class ApplicationDirectory
{
public:
    // Installs the app side on the engine's messenger; throws without one.
    static void registerWith(engine::BinaryMessenger* messenger);
    // Calls back with the folder, or an empty path when it is not known.
    static void supportDirectory(QObject* context, std::function<void(QString path)> callback);
};

} // namespace tevilo
