#pragma once

#include <QByteArrayView>
#include <QString>

namespace tevilo {

// UTF-8 to UTF-16 as browsers' TextDecoder does it: each maximal subpart of
// an ill-formed sequence becomes one U+FFFD, so "F1 80 80 E1 80 C2" gives
// three replacement characters, not one and not six. A UTF-8 byte-order mark
// at the very start is dropped. Never fails.
QString decodeUtf8(QByteArrayView bytes);

} // namespace tevilo
