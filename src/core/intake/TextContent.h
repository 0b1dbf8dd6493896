#pragma once

#include "StopFlag.h"

#include <QString>

namespace tevilo {

// The worker's side of a TXT or MD import: the file at `path` read and
// decoded, as UTF-8 or in the legacy encoding it is written in
// (intake/TextDecoder.h); Markdown is not interpreted. An empty file gives the
// empty text; a reading failure throws a ReadError. Once `stop` is set it
// gives up between two chunks of the reading or of the decoding, with the
// empty text.
QString _readTextContentInWorker(const QString& path, const StopFlag* stop = nullptr);

} // namespace tevilo
