/*
 * Sends the allowed extensions over the plug-in channel and sorts the reply into failure,
 * cancellation or a picked file.
 */
#include "plugins/FileOpenDialog.h"

#include "PluginChannels.h"
#include "plugins/AppChannel.h"

#include <QCoreApplication>

namespace tevilo {
namespace {
namespace ch = channels::fileOpenDialog;

AppChannel& channel()
{
    static AppChannel c(ch::name());
    return c;
}
} // namespace

void FileOpenDialog::registerWith(engine::BinaryMessenger* messenger)
{
    channel().install(messenger);
}

void FileOpenDialog::pickFile(const QStringList& extensions, QObject* context, Callback callback)
{
    const QVariant request = QVariant::fromValue(ch::PickFileRequest{extensions});
    channel().invoke(ch::pickFile(), request, context, [callback](const engine::MethodResult& r) {
        // Failure is tested first, because a failed reply holds no file either and would pass for
        // a cancellation. An error brings its own message; a closed channel's not-implemented
        // result gets the fixed text.
        if (!r.ok()) {
            callback(std::nullopt, r.kind == engine::MethodResult::Kind::Error
                                       ? r.errorMessage
                                       : QCoreApplication::translate("FileOpenDialog", "The file dialog is not available."));
            return;
        }
        if (!r.value.canConvert<PickedFile>()) {
            callback(std::nullopt, QString()); // the user cancelled
            return;
        }
        callback(r.value.value<PickedFile>(), QString());
    });
}

} // namespace tevilo
