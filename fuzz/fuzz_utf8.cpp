// The decoder never reads or writes out of bounds, never grows the text past
// one unit per byte, and agrees with Qt wherever the input is valid UTF-8.
#include "intake/Utf8Decoder.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = tevilo::decodeUtf8(bytes);
    if (text.size() > bytes.size())
        std::abort();
    const bool bom = size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF;
    if (!bom && QString::fromUtf8(bytes).toUtf8() == bytes && text != QString::fromUtf8(bytes))
        std::abort();
    // What the decoder gives is valid and so decodes to itself.
    if (!bom && tevilo::decodeUtf8(text.toUtf8()) != text)
        std::abort();
    return 0;
}
