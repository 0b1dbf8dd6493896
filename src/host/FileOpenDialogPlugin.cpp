/*
 * Serves "pickFile" on the file-open channel: the requested extensions become a dialog filter, and
 * the chosen file goes back as a map of path, name and size. The dialog is modal, so the handler
 * gives its result only after the user has closed it.
 */
#include "FileOpenDialogPlugin.h"

#include "MethodChannel.h"
#include "PluginChannels.h"
#include "PluginRegistrar.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QUrl>
#include <QVariantMap>

#include <sys/stat.h>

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
        // Extensions "pdf" and "md" give "Documents (*.pdf *.md)"; with none, the empty filter
        // leaves every file selectable.
        const QString filter = patterns.isEmpty()
            ? QString()
            : QStringLiteral("Documents (%1)").arg(patterns.join(QLatin1Char(' ')));
        // A URL, not a path string: its percent-escapes keep the name's
        // bytes even when they are not valid UTF-8, and the path goes to the
        // app as those bytes.
        const QUrl picked = QFileDialog::getOpenFileUrl(QApplication::activeWindow(), QString(), QUrl(), filter);
        // A cancelled dialog gives an empty URL, which is not local: that counts as success with a
        // null value, not as an error.
        if (!picked.isLocalFile()) {
            result(engine::MethodResult::success(QVariant()));
            return;
        }
        // The fully encoded path is plain ASCII, so toLatin1 loses nothing, and an escape such as
        // %FF becomes that single byte again.
        const QByteArray path = QByteArray::fromPercentEncoding(picked.path(QUrl::FullyEncoded).toLatin1());
        struct stat info {};
        QVariantMap file;
        file.insert(QStringLiteral("path"), path);
        file.insert(QStringLiteral("name"), QFile::decodeName(path.sliced(path.lastIndexOf('/') + 1)));
        // A file that cannot be examined is still returned, with size 0.
        file.insert(QStringLiteral("size"), ::stat(path.constData(), &info) == 0 ? qint64(info.st_size) : qint64(0));
        result(engine::MethodResult::success(file));
    });
}

} // namespace tevilo::host
