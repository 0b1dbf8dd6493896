// Any bytes handed to the EPUB reader end in its text or its error, never a
// crash. The reader's code is compiled in here, as the module holds it.
#include "epub/EpubBook.h"
#include "epub/EpubError.h"
#include "intake/EpubText.h"

#include <cstdint>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const tevilo::EpubBook book = tevilo::EpubBook::open(bytes);
        QString chapters;
        tevilo::_appendEpubChaptersText(&book.chapters(), chapters);
        (void)tevilo::collapseSeparators(chapters);
    } catch (const tevilo::EpubError&) {
    } catch (const std::exception&) {
        // Out of memory and the like, which the module reports too.
    }
    return 0;
}
