#pragma once

#include "PickedFile.h"

#include <QByteArray>
#include <QFuture>

namespace tevilo {

// The import admits files up to this size, inclusive.
inline constexpr qint64 kImportSizeLimit = 10'485'760;

// All bytes of the picked file, read on a pool thread. A file that cannot be
// opened or read, or that has grown past the import's size limit since it
// was picked, makes the future fail with a ReadError.
QFuture<QByteArray> _readFileBytes(const PickedFile& file);

} // namespace tevilo
