// Chapter markup of any shape: the XML reader, then the HTML5 parser.
#include "HtmlText.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text
        = tevilo::bodyTextContent(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    (void)text;
    return 0;
}
