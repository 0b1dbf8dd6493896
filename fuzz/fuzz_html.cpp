// Chapter markup of any shape: the XML reader, then the HTML5 parser. It
// ends in a text or in the EpubError it documents, never in a crash.
#include "epub/EpubError.h"
#include "epub/HtmlText.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        const QString text
            = tevilo::bodyTextContent(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
        (void)text;
    } catch (const tevilo::EpubError&) {
        // entity declarations past their budget, nesting past its limit, a
        // parse past its time: the book's error text says which
    }
    return 0;
}
