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
        // The native side sends the path as the system's bytes, so that a
        // name that is not valid UTF-8 arrives whole.
        const QVariant path = m.value(QStringLiteral("path"));
        file.path = path.typeId() == QMetaType::QByteArray ? pathFromSystem(path.toByteArray()) : path.toString();
        file.name = m.value(QStringLiteral("name")).toString();
        if (file.name.isEmpty() || path.typeId() == QMetaType::QByteArray)
            file.name = file.path.sliced(file.path.lastIndexOf(QLatin1Char('/')) + 1);
        file.size = m.value(QStringLiteral("size")).toLongLong();
        callback(file, QString());
    });
}

} // namespace tevilo
