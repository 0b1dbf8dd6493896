#pragma once

#include <QString>

namespace tevilo::channels {
// Channel names shared by the app side and the native side of each plug-in.
inline QString fileOpenDialog() { return QStringLiteral("tevilo/file_open_dialog"); }
inline QString applicationDirectory() { return QStringLiteral("tevilo/application_directory"); }
} // namespace tevilo::channels
