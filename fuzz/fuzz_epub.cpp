// Any bytes handed to the EPUB extraction end in a text, never a crash.
#include "intake/EpubText.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = tevilo::_extractEpubTextInWorker(bytes);
    (void)text;
    return 0;
}
