#include "text/WordList.h"

#include "text/TextTrim.h"
#include "text/WhiteSpace.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace tevilo {

WordList WordList::split(const QString& text)
{
    WordList list;
    const QStringView body = trimmed(text);
    if (body.isEmpty()) {
        list._text = QStringLiteral("No Text Found");
        list._starts = {0, 3, 8};
        list._lengths = {2, 4, 5};
        return list;
    }
    // Collapsing each run of separators to one space and cutting at the
    // spaces gives exactly the maximal runs of non-separators of the trimmed
    // text; its ends are not trimmable, so no run is empty.
    list._text = text;
    const qsizetype offset = body.data() - text.constData();
    const char16_t* p = body.utf16();
    constexpr qsizetype kFarthest = std::numeric_limits<quint32>::max();
    const qsizetype n = std::clamp(kFarthest - offset, qsizetype(0), body.size());
    list._starts.reserve(size_t(n / 6 + 1));
    list._lengths.reserve(size_t(n / 6 + 1));
    qsizetype i = 0;
    while (i < n) {
        while (i < n && isSeparator(p[i]))
            ++i;
        const qsizetype start = i;
        while (i < n && !isSeparator(p[i]))
            ++i;
        if (i > start) {
            list._starts.push_back(quint32(offset + start));
            list._lengths.push_back(quint32(i - start));
        }
    }
    return list;
}

QStringList WordList::toStringList() const
{
    QStringList out;
    out.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        out.append(word(i));
    return out;
}

} // namespace tevilo
