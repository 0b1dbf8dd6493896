#pragma once

#include <QStringView>

namespace tevilo {

// Han characters are shared by Chinese and Japanese, and a word of Han alone
// does not say which of the two it is. The text around it does: a Japanese
// text writes its endings and particles in kana, so a text whose kana make up
// at least 5 % of its kana and Han characters is taken as Japanese, its Han
// words cut by the Japanese phrase model and drawn in Japanese glyph forms;
// any other text's Han is Chinese. Decided once per text, before its split.
enum class HanLanguage { Chinese, Japanese };

HanLanguage hanLanguageOf(QStringView text);

// Whether a UTF-16 unit is a kana letter (Hiragana, Katakana, their
// phonetic extensions and the half-width forms), or a Han character
// (the unified ideographs and their extension A and compatibility blocks;
// characters past U+FFFF count as their high surrogate, which is enough
// for the share above).
bool isKanaUnit(char16_t u) noexcept;
bool isHanUnit(char16_t u) noexcept;
// Whether a UTF-16 unit is a Hangul letter: the jamo with their
// compatibility, extended and half-width forms, and the syllables. Korean
// writes spaces between its words, so a word that holds one is never cut.
bool isHangulUnit(char16_t u) noexcept;

} // namespace tevilo
