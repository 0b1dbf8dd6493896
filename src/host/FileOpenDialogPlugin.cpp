#include "FileOpenDialogPlugin.h"

#include "MethodChannel.h"
#include "PluginChannels.h"
#include "PluginRegistrar.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QVariantMap>

namespace tevilo::host {

void FileOpenDialogPlugin::registerWithRegistrar(engine::PluginRegistrar* registrar)
{
    const engine::MethodChannel channel(registrar->messenger(), channels::fileOpenDialog());
    channel.setMethodCallHandler([](const QString& method, const QVariant& arguments,
                                    engine::MethodChannel::ResultCallback result) {
        if (method != QLatin1String("pickFile")) {
            result(engine::MethodResult::notImplemented());
            return;
        }
        QStringList patterns;
        const QStringList extensions = arguments.toMap().value(QStringLiteral("extensions")).toStringList();
        for (const QString& ext : extensions)
            patterns << QStringLiteral("*.") + ext;
        const QString filter = patterns.isEmpty()
            ? QString()
            : QStringLiteral("Documents (%1)").arg(patterns.join(QLatin1Char(' ')));
        const QString path = QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), QString(), filter);
        if (path.isEmpty()) {
            result(engine::MethodResult::success(QVariant()));
            return;
        }
        const QFileInfo info(path);
        QVariantMap file;
        file.insert(QStringLiteral("path"), info.absoluteFilePath());
        file.insert(QStringLiteral("name"), info.fileName());
        file.insert(QStringLiteral("size"), info.size());
        result(engine::MethodResult::success(file));
    });
}

} // namespace tevilo::host
