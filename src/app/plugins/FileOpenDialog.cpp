#include "FileOpenDialog.h"

#include "Engine.h"
#include "MethodChannel.h"
#include "PluginChannels.h"

#include <QPointer>
#include <QVariantMap>

#include <memory>
#include <stdexcept>

namespace tevilo {
namespace {
std::unique_ptr<engine::MethodChannel>& channel()
{
    static std::unique_ptr<engine::MethodChannel> c;
    return c;
}
} // namespace

void FileOpenDialog::registerWith()
{
    auto* eng = engine::Engine::current();
    if (!eng)
        throw std::runtime_error("no engine is running to carry the file-open dialog's channel");
    channel() = std::make_unique<engine::MethodChannel>(eng->messenger(), channels::fileOpenDialog());
}

bool FileOpenDialog::isRegistered()
{
    return channel() != nullptr;
}

void FileOpenDialog::pickFile(const QStringList& extensions, QObject* context, Callback callback)
{
    if (!channel()) {
        callback(std::nullopt, QStringLiteral("The file dialog is not available."));
        return;
    }
    QVariantMap args;
    args.insert(QStringLiteral("extensions"), extensions);
    args.insert(QStringLiteral("allowMultiple"), false);
    QPointer<QObject> guard(context);
    channel()->invokeMethod(QStringLiteral("pickFile"), args, [guard, callback](const engine::MethodResult& r) {
        if (!guard)
            return;
        if (!r.ok()) {
            callback(std::nullopt, r.kind == engine::MethodResult::Kind::Error
                                       ? r.errorMessage
                                       : QStringLiteral("The file dialog is not available."));
            return;
        }
        if (!r.value.isValid() || r.value.isNull()) {
            callback(std::nullopt, QString());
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
