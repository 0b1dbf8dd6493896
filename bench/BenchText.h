#pragma once

#include <QString>

#include <cstdint>

namespace tevilo::bench {

// A reproducible text of `length` UTF-16 units: words of 1 to 12 letters
// (some accented, some astral) between runs of mixed white space.
inline QString makeText(qsizetype length, uint32_t seed = 12345)
{
    static const char16_t spaces[] = {u' ', u' ', u' ', u' ', u'\n', u'\t', 0x00A0, 0x3000, u'\r'};
    static const char16_t letters[] = u"etaoinshrdlucmfwypvbgkjqxzETAOINéüñ";
    QString out;
    out.reserve(length + 16);
    uint32_t x = seed;
    auto next = [&x] { x ^= x << 13; x ^= x >> 17; x ^= x << 5; return x; };
    while (out.size() < length) {
        const int len = 1 + int(next() % 12);
        for (int i = 0; i < len; ++i)
            out += QChar(letters[next() % (sizeof(letters) / sizeof(char16_t) - 1)]);
        if (next() % 97 == 0)
            out += QStringLiteral("\U0001F600");
        const int gap = 1 + (next() % 5 == 0 ? int(next() % 3) : 0);
        for (int i = 0; i < gap; ++i)
            out += QChar(spaces[next() % (sizeof(spaces) / sizeof(char16_t))]);
    }
    out.truncate(length);
    return out;
}

} // namespace tevilo::bench
