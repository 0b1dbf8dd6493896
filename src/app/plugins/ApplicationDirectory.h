#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace tevilo {

// The app side of the application-directory plug-in: the per-user folder in
// which the application may keep its support files.
class ApplicationDirectory
{
public:
    static void registerWith();
    static bool isRegistered();
    static void supportDirectory(QObject* context, std::function<void(QString path)> callback);
};

} // namespace tevilo
