/*
 * Trimming narrows a view without copying, so the result is valid only while the caller's
 * characters live.
 */
#include "text/TextTrim.h"

#include "text/WhiteSpace.h"

namespace tevilo {

QStringView trimmed(QStringView text) noexcept
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmable(text[begin].unicode()))
        ++begin;
    // For blank text begin already equals end here, which gives an empty view.
    while (end > begin && isTrimmable(text[end - 1].unicode()))
        --end;
    return text.sliced(begin, end - begin);
}

bool isBlank(QStringView text) noexcept
{
    return trimmed(text).isEmpty();
}

} // namespace tevilo
