// A text file in any encoding: detection and decoding never read or write out
// of bounds, never give more than two units per byte (a supplementary
// character is two units, and no encoding spends less than two bytes on one),
// take bytes the decoder names UTF-8 exactly as the UTF-8 decoder does, and
// give nothing once told to stop.
#include "intake/TextDecoder.h"
#include "intake/Utf8Decoder.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = tevilo::decodeText(bytes);
    if (text.size() > 2 * bytes.size())
        std::abort();
    if (tevilo::textEncodingOf(bytes) == "UTF-8" && text != tevilo::decodeUtf8(bytes))
        std::abort();
    const tevilo::StopFlag stopped{true};
    if (size > 0 && !tevilo::decodeText(bytes, &stopped).isEmpty())
        std::abort();
    return 0;
}
