#include "NativePlugins.h"

#include "MethodChannel.h"
#include "PluginChannels.h"

#include <QApplication>
#include <QFileDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace tevilo::host {

namespace {

// Qt's own file dialog keeps its history, last folder and view in the user's
// settings (QtProject.conf in the configuration folder) as it goes. Tevilo
// keeps nothing between runs and writes no file of its own accord, so the
// user's settings are looked for where there can be none: under /dev/null,
// which is no folder, the dialog finds none to read and can write none.
void keepNoDialogSettings()
{
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
}

} // namespace

void registerFileOpenDialog(engine::BinaryMessenger* messenger)
{
    namespace ch = channels::fileOpenDialog;
    const engine::MethodChannel channel(messenger, ch::name());
    channel.setMethodCallHandler([](const QString& method, const QVariant& arguments,
                                    engine::MethodChannel::ResultCallback result) {
        if (method != ch::pickFile()) {
            result(engine::MethodResult::notImplemented());
            return;
        }
        QStringList patterns;
        for (const QString& ext : arguments.value<ch::PickFileRequest>().extensions)
            patterns << QStringLiteral("*.") + ext;
        const QString filter = patterns.isEmpty()
            ? QString()
            : QCoreApplication::translate("FileOpenDialog", "Documents (%1)").arg(patterns.join(QLatin1Char(' ')));
        keepNoDialogSettings();
        // A URL, not a path string: its percent-escapes keep the name's
        // bytes even when they are not valid UTF-8.
        const QUrl picked = QFileDialog::getOpenFileUrl(QApplication::activeWindow(),
                                                        QCoreApplication::translate("FileOpenDialog", "Import"), QUrl(), filter);
        const QString path = pathOfLocalUrl(picked);
        result(engine::MethodResult::success(path.isEmpty() ? QVariant() : QVariant::fromValue(PickedFile::at(path))));
    });
}

void registerApplicationDirectory(engine::BinaryMessenger* messenger)
{
    namespace ch = channels::applicationDirectory;
    const engine::MethodChannel channel(messenger, ch::name());
    channel.setMethodCallHandler([](const QString& method, const QVariant&, engine::MethodChannel::ResultCallback result) {
        if (method == ch::getApplicationSupportDirectory())
            result(engine::MethodResult::success(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
        else
            result(engine::MethodResult::notImplemented());
    });
}

} // namespace tevilo::host
