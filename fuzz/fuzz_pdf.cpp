// Any bytes handed to the PDF extraction end in a text, never a crash, and
// poppler keeps quiet.
#include "PdfText.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = tevilo::_extractPdfTextInWorker(bytes);
    (void)text;
    return 0;
}
