#pragma once

// The two plug-in channels: their names, their methods and the payload of
// each request and reply, declared once for the app side and the native side.
// Payloads travel as typed values inside QVariant, so a renamed field or
// method fails to compile on both sides alike.

#include "intake/PickedFile.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

namespace tevilo::channels {

namespace fileOpenDialog {
inline QString name() { return QStringLiteral("tevilo/file_open_dialog"); }

// Asks for one file among the given extensions. The reply is a PickedFile
// (its path keeps the system's bytes, see pathFromSystem), or a null QVariant
// when the user cancelled.
inline QString pickFile() { return QStringLiteral("pickFile"); }
struct PickFileRequest {
    QStringList extensions;
};
} // namespace fileOpenDialog

namespace applicationDirectory {
inline QString name() { return QStringLiteral("tevilo/application_directory"); }

// No request payload; the reply is the folder's path as a QString.
inline QString getApplicationSupportDirectory() { return QStringLiteral("getApplicationSupportDirectory"); }
} // namespace applicationDirectory

} // namespace tevilo::channels

Q_DECLARE_METATYPE(tevilo::PickedFile)
Q_DECLARE_METATYPE(tevilo::channels::fileOpenDialog::PickFileRequest)
