#pragma once

#include "intake/PickedFile.h"

#include <QByteArray>
#include <QFuture>
#include <QString>

namespace tevilo {

// Text files up to this size are decoded on the calling thread: a worker
// would cost more than the decoding.
inline constexpr qsizetype kDecodeOnCallerLimit = 4096;

// The picked TXT or MD file decoded as UTF-8 (Markdown is not interpreted).
// Up to 4096 bytes are decoded on the UI thread (the application object's),
// more on a worker. An empty file gives the empty text; a reading failure
// fails the future.
QFuture<QString> _readTextContent(const PickedFile& file);

} // namespace tevilo
