#include "FileOpenDialog.h"

#include "AppChannel.h"
#include "PluginChannels.h"

#include <QVariantMap>

namespace tevilo {
namespace {
AppChannel& channel()
{
    static AppChannel c(channels::fileOpenDialog());
    return c;
}
} // namespace

void FileOpenDialog::registerWith()
{
    channel().install();
}

bool FileOpenDialog::isRegistered()
{
    return channel().isOpen();
}

void FileOpenDialog::pickFile(const QStringList& extensions, QObject* context, Callback callback)
{
    QVariantMap args;
    args.insert(QStringLiteral("extensions"), extensions);
    args.insert(QStringLiteral("allowMultiple"), false);
    channel().invoke(QStringLiteral("pickFile"), args, context, [callback](const engine::MethodResult& r) {
        if (!r.ok()) {
            callback(std::nullopt, r.kind == engine::MethodResult::Kind::Error
                                       ? r.errorMessage
                                       : QStringLiteral("The file dialog is not available."));
            return;
        }
        if (!r.value.isValid() || r.value.isNull()) {
            callback(std::nullopt, QString()); // the user cancelled
            return;
        }
        const QVariantMap m = r.value.toMap();
        PickedFile file;
        file.path = m.value(QStringLiteral("path")).toString();
        file.name = m.value(QStringLiteral("name")).toString();
        file.size = m.value(QStringLiteral("size")).toLongLong();
        callback(file, QString());
    });
}

} // namespace tevilo
