/*
 * Filters and shifts the cuts a phrase model proposes for one word. Each proposal is dropped if it
 * falls inside a character or an alphanumeric run, then slid over neighbouring punctuation, and
 * returned only if it lands beyond the last cut given out. The walk goes forward only, and the
 * word is held as a view, so its text must outlive the object.
 */
#include "text/PhraseCuts.h"

#include "text/GraphemeBoundary.h"

#include <QChar>

namespace tevilo {
namespace {

qsizetype unitsOf(char32_t c)
{
    return c > 0xFFFF ? 2 : 1;
}

bool isAlphanumeric(char32_t c)
{
    // Setting bit 0x20 folds ASCII capitals onto small letters: 'A' (0x41) becomes 'a' (0x61).
    if (c < 0x80)
        return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
    if (QChar::category(c) == QChar::Number_DecimalDigit)
        return true;
    switch (QChar::script(c)) {
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
        return true;
    default:
        return false;
    }
}

// The marks that hold two alphanumerics together: "ctan.org", "1,000",
// "10:30", "a/b", "x-y", "snake_case", "me@host", "don't", "C++", "C#", "5%",
// "R&D".
bool isJoiner(char32_t c)
{
    switch (c) {
    case '.': case ',': case ':': case '/': case '-': case '_': case '@':
    case '\'': case u'\u2019': case '+': case '#': case '%': case '&':
        return true;
    default:
        return false;
    }
}

bool isClosing(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Punctuation_Close:
    case QChar::Punctuation_FinalQuote:
        return true;
    default:
        break;
    }
    // Listed one by one because their Unicode categories are neither closing punctuation nor final
    // quote.
    switch (c) {
    case '!': case '?': case '.': case ',': case ';': case ':':
    case u'\u2026': case u'\u2025':                  // … ‥
    case u'\u3001': case u'\u3002':                  // 、 。
    case u'\uFF01': case u'\uFF1F': case u'\uFF0C':  // ！ ？ ，
    case u'\uFF0E': case u'\uFF1B': case u'\uFF1A':  // ． ； ：
    case u'\u0E46': case u'\u0E2F':                  // ๆ ฯ
        return true;
    default:
        return false;
    }
}

bool isOpening(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Punctuation_Open || category == QChar::Punctuation_InitialQuote;
}

// Whether a cut at i (0 < i < size) would part two alphanumerics, or one
// from a joiner that stands between two.
bool partsAlphanumerics(QStringView word, qsizetype i)
{
    const qsizetype n = word.size();
    const char32_t before = codePointBefore(word, i);
    const char32_t after = codePointAt(word, i);
    const bool alphanumericBefore = isAlphanumeric(before);
    const bool alphanumericAfter = isAlphanumeric(after);
    if (alphanumericBefore && alphanumericAfter)
        return true;
    // Every joiner is a single UTF-16 unit, so i + 1 is the character after it. In "1,000" this
    // refuses the cut at 1, and the return below the one at 2.
    if (alphanumericBefore && isJoiner(after) && i + 1 < n && isAlphanumeric(codePointAt(word, i + 1)))
        return true;
    return alphanumericAfter && isJoiner(before) && i >= 2 && isAlphanumeric(codePointBefore(word, i - 1));
}

} // namespace

PhraseCuts::PhraseCuts(const PhraseModel& model, QStringView word, qsizetype from)
    : _cuts(model, word, from + 1)
    , _word(word)
    , _last(from)
{
}

qsizetype PhraseCuts::next()
{
    const qsizetype n = _word.size();
    for (qsizetype cut = _cuts.next(); cut < n; cut = _cuts.next()) {
        if (!isGraphemeBoundary(_word, cut) || partsAlphanumerics(_word, cut))
            continue;
        // In は「猫」です a model cut at 2 moves back to 1, and one at 3 moves on to 4; a further one at
        // 4 is then dropped as a duplicate.
        qsizetype at = cut;
        while (at < n && isClosing(codePointAt(_word, at)))
            at += unitsOf(codePointAt(_word, at));
        while (at > 0 && isOpening(codePointBefore(_word, at)))
            at -= unitsOf(codePointBefore(_word, at));
        // Moved cuts never pass one another: one at or before the last is
        // on it, or on the word's start.
        if (at <= _last || at >= n)
            continue;
        // The first boundary test covered only the model's position; a moved cut may now stand
        // before a combining mark.
        if (at != cut && !isGraphemeBoundary(_word, at))
            continue;
        _last = at;
        return at;
    }
    return n;
}

} // namespace tevilo
