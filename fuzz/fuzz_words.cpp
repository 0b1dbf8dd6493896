// The word list over any UTF-16 text, lone surrogates and all: its words,
// joined, are the trimmed text without its separators; no word holds a separator or
// starts inside a surrogate pair; and splitting the first units at once and
// the rest after gives the same words as one split. The first byte says
// where the head ends.
#include "text/TextTrim.h"
#include "text/WhiteSpace.h"
#include "text/WordList.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const qsizetype head = data[0];
    QString text(qsizetype((size - 1) / 2), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(char16_t(data[1 + 2 * i] | (data[2 + 2 * i] << 8)));

    const tevilo::WordList words = tevilo::WordList::split(text);
    QString joined;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QStringView w = words.at(i);
        if (w.isEmpty() || (w.front().isLowSurrogate() && w.data() > text.constData() && w.data()[-1].isHighSurrogate()))
            std::abort();
        for (const QChar c : w)
            if (tevilo::isSeparator(c.unicode()))
                std::abort();
        joined += w;
    }
    // Its ends trimmed, what is not a separator is every word's letters; a
    // blank text reads "No Text Found".
    const QStringView body = tevilo::trimmed(text);
    QString bare;
    for (const QChar c : body)
        if (!tevilo::isSeparator(c.unicode()))
            bare += c;
    if (!body.isEmpty() && joined != bare)
        std::abort();
    if (tevilo::WordList::splitHead(text, head).completed().toStringList() != words.toStringList())
        std::abort();
    return 0;
}
