#pragma once

#include <QChar>

namespace tevilo {

// The separators: the white space of ECMAScript's \s class. Runs of them cut
// a text into words.
constexpr bool isSeparator(char16_t c) noexcept
{
    if (c <= 0x20)
        return c == 0x20 || (c >= 0x09 && c <= 0x0D);
    if (c < 0xA0)
        return false;
    switch (c) {
    case 0x00A0: case 0x1680: case 0x2028: case 0x2029: case 0x202F:
    case 0x205F: case 0x3000: case 0xFEFF:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200A;
    }
}

// What trimming removes: the separators together with U+0085 (next line),
// which is not a separator and so stays inside a word.
constexpr bool isTrimmable(char16_t c) noexcept
{
    return c == 0x0085 || isSeparator(c);
}

} // namespace tevilo
