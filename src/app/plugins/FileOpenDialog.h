#pragma once

#include "PickedFile.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

namespace tevilo {

// The app side of the file-open dialog plug-in: asks the native side, over
// its channel, for one file among the given extensions.
class FileOpenDialog
{
public:
    // Installs the app side; throws when no engine carries channels.
    static void registerWith();
    static bool isRegistered();

    // Calls back on the UI thread with the picked file, none when the user
    // cancelled, or an error text when the dialog could not be shown. Nothing
    // is called once `context` is gone.
    using Callback = std::function<void(std::optional<PickedFile> file, QString error)>;
    static void pickFile(const QStringList& extensions, QObject* context, Callback callback);
};

} // namespace tevilo
