#pragma once

#include "intake/PickedFile.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

namespace tevilo::engine {
class BinaryMessenger;
}

namespace tevilo {

// The app side of the file-open dialog plug-in: asks the native side, over
// its channel, for one file among the given extensions.
class FileOpenDialog
{
public:
    // Installs the app side on the engine's messenger; throws without one.
    static void registerWith(engine::BinaryMessenger* messenger);

    // Calls back on the UI thread with the picked file, none when the user
    // cancelled, or an error text when the dialog could not be shown. Nothing
    // is called once `context` is gone.
    using Callback = std::function<void(std::optional<PickedFile> file, QString error)>;
    static void pickFile(const QStringList& extensions, QObject* context, Callback callback);
};

} // namespace tevilo
