#pragma once

#include "StopFlag.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tevilo {

// The text of a TXT or MD file, or of standard input, from its bytes. Bytes
// that are UTF-8 decode as UTF-8 (decodeUtf8: the byte-order mark dropped),
// and so do bytes that are plainly UTF-8 with a few damaged bytes: they hold
// at least as many valid multi-byte sequences as damaged spots, each of
// which becomes U+FFFD. Any other bytes are decoded in the encoding that
// uchardet names for them (Shift_JIS, GB18030, Windows-1251, ...), or in
// the superset of it that decodes everything it does (Windows-31J for
// Shift_JIS, say). When nothing is named, or what is named cannot be
// decoded here, they decode as UTF-8 with U+FFFD, as any other text would.
// Runs on a worker; once `stop` is set it gives up between two stretches of
// 65,536 bytes, with the empty text.
QString decodeText(QByteArrayView bytes, const StopFlag* stop = nullptr);

// The encoding decodeText takes the bytes to be in, as iconv names it
// ("UTF-8" for the bytes it decodes as UTF-8).
QByteArray textEncodingOf(QByteArrayView bytes);

} // namespace tevilo
