#include "text/WordList.h"

#include "text/PhraseCuts.h"
#include "text/PhraseModel.h"
#include "text/TextTrim.h"
#include "text/WhiteSpace.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace tevilo {

WordList WordList::split(const QString& text)
{
    return splitHead(text, std::numeric_limits<qsizetype>::max());
}

WordList WordList::splitHead(const QString& text, qsizetype units)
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
    list._hanLanguage = hanLanguageOf(body);
    const qsizetype offset = body.data() - text.constData();
    constexpr qsizetype kFarthest = std::numeric_limits<quint32>::max();
    const qsizetype n = std::clamp(kFarthest - offset, qsizetype(0), body.size());
    list._begin = offset;
    list._end = offset + n;
    const qsizetype head = std::clamp(units, qsizetype(0), n);
    list._starts.reserve(size_t(head / 6 + 1));
    list._lengths.reserve(size_t(head / 6 + 1));
    list._next = list.addWords(offset, offset + head);
    return list;
}

WordList WordList::completed(const StopFlag* stop) const
{
    WordList list(*this);
    if (!isComplete()) {
        // As many words to a unit as the head had, and a little more: a
        // vector that grows past its room doubles it (phrases of Japanese run
        // about four and a half units, words of English six).
        const double perUnit = double(size() + 1) / double(std::max<qsizetype>(_next - _begin, 1));
        const size_t more = size_t(double(_end - _next) * perUnit * 1.05) + 64;
        list._starts.reserve(list._starts.size() + more);
        list._lengths.reserve(list._lengths.size() + more);
        constexpr qsizetype kStretch = 1 << 16;
        while (!list.isComplete() && !stopRequested(stop))
            list._next = list.addWords(list._next, std::min(list._next + kStretch, _end));
    }
    return list;
}

// Adds the words from position `from` of the text (where a word or one of
// its phrases starts, or separators before one) until one ends at or past
// `until`, and gives where the words not added start (_end once none is left).
qsizetype WordList::addWords(qsizetype from, qsizetype until)
{
    const char16_t* p = QStringView(_text).utf16();
    const qsizetype n = _end;
    qsizetype i = from;
    if (i > _begin && i < n && !isSeparator(p[i]) && !isSeparator(p[i - 1])) {
        // Inside a word, at one of its phrase cuts: the word is found again
        // whole, for its model and for the windows around the cuts.
        qsizetype start = i;
        while (start > _begin && !isSeparator(p[start - 1]))
            --start;
        qsizetype end = i;
        while (end < n && !isSeparator(p[end]))
            ++end;
        const QStringView word(p + start, end - start);
        if (const PhraseModel* model = PhraseModel::forWord(word, _hanLanguage)) {
            i = start + addPhrases(*model, word, start, i - start, until - start);
            if (i < end)
                return i;
        } else {
            add(i, end - i);
            i = end;
        }
    }
    while (i < n) {
        if (i >= until)
            return i;
        while (i < n && isSeparator(p[i]))
            ++i;
        const qsizetype start = i;
        // Whether the word holds a unit at or past Thai's block, where the
        // scripts that are cut into phrases begin.
        char16_t high = 0;
        while (i < n && !isSeparator(p[i]))
            high |= p[i++];
        if (i == start)
            continue;
        const QStringView word(p + start, i - start);
        const PhraseModel* model = high >= 0x0E00 ? PhraseModel::forWord(word, _hanLanguage) : nullptr;
        if (!model) {
            add(start, i - start);
            continue;
        }
        const qsizetype stop = start + addPhrases(*model, word, start, 0, until - start);
        if (stop < i)
            return stop;
    }
    return n;
}

// Adds the phrases of a word (at `at` in the text) from its cut `from` on,
// until one ends at or past `until`; gives where it stopped, in the word.
qsizetype WordList::addPhrases(const PhraseModel& model, QStringView word, qsizetype at, qsizetype from,
                               qsizetype until)
{
    PhraseCuts cuts(model, word, from);
    qsizetype last = from;
    for (qsizetype cut = cuts.next(); cut < word.size(); cut = cuts.next()) {
        add(at + last, cut - last);
        last = cut;
        if (last >= until)
            return last;
    }
    add(at + last, word.size() - last);
    return word.size();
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
