// Sniffing must classify any sample, and its three tests must agree with
// the classification.
#include "intake/FileSniffer.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView sample(reinterpret_cast<const char*>(data), qsizetype(std::min<size_t>(size, 4096)));
    const tevilo::SniffedFileType asEpub = tevilo::classifySample(sample, QStringLiteral("epub"));
    const tevilo::SniffedFileType asText = tevilo::classifySample(sample, QStringLiteral("txt"));
    if (tevilo::_looksLikePdf(sample) && asText != tevilo::SniffedFileType::pdf)
        std::abort();
    if (asText == tevilo::SniffedFileType::epub)
        std::abort(); // only the extension makes a ZIP a book
    if (asEpub != asText && !tevilo::_looksLikeZip(sample))
        std::abort();
    return 0;
}
