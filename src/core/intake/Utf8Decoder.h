#pragma once

#include "StopFlag.h"

#include <QByteArrayView>
#include <QString>

namespace tevilo {

// UTF-8 to UTF-16 as browsers' TextDecoder does it: each maximal subpart of
// an ill-formed sequence becomes one U+FFFD, so "F1 80 80 E1 80 C2" gives
// three replacement characters, not one and not six. A UTF-8 byte-order mark
// at the very start is dropped. Never fails. A worker decoding a whole file
// passes its `stop`: once it is set, the decoding gives up between two
// stretches of 65,536 bytes and gives the empty text.
QString decodeUtf8(QByteArrayView bytes, const StopFlag* stop = nullptr);

} // namespace tevilo
