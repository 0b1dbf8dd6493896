#include "text/TextLanguage.h"

namespace tevilo {

bool isKanaUnit(char16_t u) noexcept
{
    return (u >= 0x3041 && u <= 0x30FF && u != 0x30FB) // Hiragana and Katakana, not the middle dot
        || (u >= 0x31F0 && u <= 0x31FF)                 // Katakana phonetic extensions
        || (u >= 0xFF66 && u <= 0xFF9F);                // half-width Katakana
}

bool isHanUnit(char16_t u) noexcept
{
    return (u >= 0x4E00 && u <= 0x9FFF) // unified ideographs
        || (u >= 0x3400 && u <= 0x4DBF) // extension A
        || (u >= 0xF900 && u <= 0xFAFF) // compatibility ideographs
        || (u >= 0xD840 && u <= 0xD87F) // high surrogates of the supplementary ideographic plane
        || u == 0x3005;                 // the iteration mark 々, written with Han
}

bool isHangulUnit(char16_t u) noexcept
{
    return (u >= 0xAC00 && u <= 0xD7FF)  // syllables and jamo extended B
        || (u >= 0x1100 && u <= 0x11FF)  // jamo
        || (u >= 0x3131 && u <= 0x318E)  // compatibility jamo
        || (u >= 0xA960 && u <= 0xA97F)  // jamo extended A
        || (u >= 0xFFA0 && u <= 0xFFDC); // half-width forms
}

HanLanguage hanLanguageOf(QStringView text)
{
    qsizetype kana = 0;
    qsizetype han = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x3005)
            continue;
        if (isKanaUnit(u))
            ++kana;
        else if (isHanUnit(u))
            ++han;
    }
    // kana / (kana + han) >= 5 %, without a division
    return kana > 0 && kana * 20 >= kana + han ? HanLanguage::Japanese : HanLanguage::Chinese;
}

} // namespace tevilo
