#include "text/GraphemeBoundary.h"

#include <QChar>

namespace tevilo {

char32_t codePointAt(QStringView text, qsizetype i)
{
    const char16_t c = text[i].unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[i + 1].unicode());
    return c;
}

char32_t codePointBefore(QStringView text, qsizetype i)
{
    const char16_t c = text[i - 1].unicode();
    if (QChar::isLowSurrogate(c) && i >= 2 && text[i - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(text[i - 2].unicode(), c);
    return c;
}

namespace {

// A character that joins the one before it: marks of every kind, the
// joiners, the letters that count as spacing marks or extenders (Thai and
// Lao SARA AM, the halfwidth sound marks), emoji modifiers and tags.
bool extendsBefore(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        break;
    }
    return c == 0x200C || c == 0x200D || c == 0x0E33 || c == 0x0EB3 || c == 0xFF9E || c == 0xFF9F ||
           (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F);
}

// A character that joins the one after it: the zero-width joiner (which
// joins emoji) and the prepended letters and signs.
bool bindsAfter(char32_t c)
{
    return c == 0x200D || (c >= 0x0600 && c <= 0x0605) || c == 0x06DD || c == 0x070F || c == 0x0890 ||
           c == 0x0891 || c == 0x08E2 || c == 0x0D4E || c == 0x110BD || c == 0x110CD || c == 0x111C2 ||
           c == 0x111C3 || c == 0x1193F || c == 0x11941 || c == 0x11A3A || (c >= 0x11A84 && c <= 0x11A89) ||
           c == 0x11D46 || c == 0x11F02;
}

enum class Jamo { None, L, V, T, LV, LVT };

Jamo jamo(char32_t c)
{
    if ((c >= 0x1100 && c <= 0x115F) || (c >= 0xA960 && c <= 0xA97C))
        return Jamo::L;
    if ((c >= 0x1160 && c <= 0x11A7) || (c >= 0xD7B0 && c <= 0xD7C6))
        return Jamo::V;
    if ((c >= 0x11A8 && c <= 0x11FF) || (c >= 0xD7CB && c <= 0xD7FB))
        return Jamo::T;
    if (c >= 0xAC00 && c <= 0xD7A3)
        return (c - 0xAC00) % 28 == 0 ? Jamo::LV : Jamo::LVT;
    return Jamo::None;
}

bool isRegionalIndicator(char32_t c)
{
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

} // namespace

bool isGraphemeBoundary(QStringView text, qsizetype i)
{
    if (i <= 0 || i >= text.size())
        return true;
    if (text[i].isLowSurrogate() && text[i - 1].isHighSurrogate())
        return false;
    const char32_t at = codePointAt(text, i);
    const char32_t before = codePointBefore(text, i);
    if (at == u'\n' && before == u'\r')
        return false;
    // Below the combining marks nothing else joins.
    if (at < 0x0300 && before < 0x0300)
        return true;
    if (extendsBefore(at) || bindsAfter(before))
        return false;
    switch (jamo(before)) {
    case Jamo::L:
        if (jamo(at) != Jamo::None && jamo(at) != Jamo::T)
            return false;
        break;
    case Jamo::V:
    case Jamo::LV:
        if (jamo(at) == Jamo::V || jamo(at) == Jamo::T)
            return false;
        break;
    case Jamo::T:
    case Jamo::LVT:
        if (jamo(at) == Jamo::T)
            return false;
        break;
    case Jamo::None:
        break;
    }
    if (isRegionalIndicator(at) && isRegionalIndicator(before)) {
        // Flags are pairs from the run's start: a cut after an odd count of
        // indicators would split one. A run too long to count is not cut.
        qsizetype count = 0;
        for (qsizetype k = i; k >= 2 && isRegionalIndicator(codePointBefore(text, k)); k -= 2) {
            if (++count > 1024)
                return false;
        }
        return count % 2 == 0;
    }
    return true;
}

} // namespace tevilo
