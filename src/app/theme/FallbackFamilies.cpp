/*
 * Cuts a text into the runs that need another font than the reading one and names an installed
 * family for each. The scripts in a word decide its glyph forms; these and the design of the
 * reading font pick a CJK family, and one forward scan then gives code points to that family or to
 * the emoji family. Characters that match neither get no stretch. Positions and lengths count
 * UTF-16 units, so a character outside the BMP takes two. Family lookups are remembered in the
 * object even when nothing was found, so a font installed later goes unnoticed by that object.
 */
#include "theme/FallbackFamilies.h"

#include <QFontDatabase>

#include <algorithm>
#include <initializer_list>

namespace tevilo {
namespace {

// CJK symbols and punctuation (、。「」) and the full-width forms: drawn in
// the forms of the text around them.
bool isCjkMarkUnit(char16_t u)
{
    // The second range stops at U+FF60 because the half-width forms, katakana among them, begin at
    // U+FF61.
    return (u >= 0x3000 && u <= 0x303F) || (u >= 0xFF01 && u <= 0xFF60);
}

// The scripts and marks of Chinese, Japanese and Korean: Hangul Jamo, the
// CJK radicals through the unified ideographs (with kana, Bopomofo, the CJK
// marks and enclosed letters), Hangul, the compatibility ideographs and
// forms, the half- and full-width forms, and the supplementary ideographs.
bool isCjk(char32_t c)
{
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xA960 && c <= 0xA97F)
        || (c >= 0xAC00 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F)
        || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Characters shown as emoji by default
// (Unicode's Emoji_Presentation).
bool isEmojiPresentation(char32_t c)
{
    struct Range
    {
        char32_t first;
        char32_t last;
    };
    static constexpr Range bmp[] = {
        {0x231A, 0x231B}, {0x23E9, 0x23EC}, {0x23F0, 0x23F0}, {0x23F3, 0x23F3}, {0x25FD, 0x25FE},
        {0x2614, 0x2615}, {0x2648, 0x2653}, {0x267F, 0x267F}, {0x2693, 0x2693}, {0x26A1, 0x26A1},
        {0x26AA, 0x26AB}, {0x26BD, 0x26BE}, {0x26C4, 0x26C5}, {0x26CE, 0x26CE}, {0x26D4, 0x26D4},
        {0x26EA, 0x26EA}, {0x26F2, 0x26F3}, {0x26F5, 0x26F5}, {0x26FA, 0x26FA}, {0x26FD, 0x26FD},
        {0x2705, 0x2705}, {0x270A, 0x270B}, {0x2728, 0x2728}, {0x274C, 0x274C}, {0x274E, 0x274E},
        {0x2753, 0x2755}, {0x2757, 0x2757}, {0x2795, 0x2797}, {0x27B0, 0x27B0}, {0x27BF, 0x27BF},
        {0x2B1B, 0x2B1C}, {0x2B50, 0x2B50}, {0x2B55, 0x2B55},
    };
    if (c >= 0x1F300 && c <= 0x1FAFF) // pictographs, emoticons, transport, supplemental symbols
        return true;
    if (c >= 0x1F1E6 && c <= 0x1F1FF) // regional indicators: flags
        return true;
    if (c == 0x1F004 || c == 0x1F0CF || c == 0x1F18E || (c >= 0x1F191 && c <= 0x1F19A))
        return true;
    // These bounds are the first and last entries of the table and spare most characters the
    // search. A table entry added beyond either end would never be reached unless the bound moves
    // too.
    if (c < 0x231A || c > 0x2B55)
        return false;
    return std::any_of(std::begin(bmp), std::end(bmp), [c](Range r) { return c >= r.first && c <= r.last; });
}

// The first of the names that the font database has.
QString firstInstalled(std::initializer_list<const char*> names)
{
    // The order of the names is the order of preference. Case is ignored in the comparison, and
    // the spelling returned is the one from the list, not the database's.
    const QStringList installed = QFontDatabase::families();
    for (const char* name : names) {
        const QString family = QString::fromLatin1(name);
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    }
    return {};
}

} // namespace

FallbackFamilies::FallbackFamilies(const QLocale& locale)
    : _traditional(prefersTraditional(locale))
{
}

bool FallbackFamilies::prefersTraditional(const QLocale& locale)
{
    if (locale.language() != QLocale::Chinese)
        return false;
    // A script settles the matter before the territory is looked at: Chinese in Simplified script
    // for Hong Kong gives false. The territory counts only when the script is neither of the two.
    if (locale.script() == QLocale::TraditionalChineseScript)
        return true;
    if (locale.script() == QLocale::SimplifiedChineseScript)
        return false;
    const QLocale::Territory t = locale.territory();
    return t == QLocale::Taiwan || t == QLocale::HongKong || t == QLocale::Macao;
}

FallbackFamilies::Forms FallbackFamilies::formsOf(QStringView word, HanLanguage textLanguage) const
{
    bool han = false;
    bool kana = false;
    for (const QChar c : word) {
        const char16_t u = c.unicode();
        if (u < 0x1100)
            continue;
        // Hangul decides at once, whatever else the word holds. Kana is only noted, since Hangul
        // may still follow; a word with kana, Han and then Hangul is Korean.
        if (isHangulUnit(u))
            return Forms::Korean;
        if (isKanaUnit(u))
            kana = true;
        else if (isHanUnit(u) || isCjkMarkUnit(u))
            han = true;
    }
    // Kana outweighs the text's language: a word of Han and kana is Japanese even in a Chinese
    // text, while the same Han alone follows textLanguage.
    if (kana || (han && textLanguage == HanLanguage::Japanese))
        return Forms::Japanese;
    if (han)
        return _traditional ? Forms::TraditionalChinese : Forms::SimplifiedChinese;
    return Forms::None;
}

bool FallbackFamilies::holdsEmoji(QStringView word)
{
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char16_t u = word[i].unicode();
        // U+231A is the lowest character in the emoji table, so plain letters and digits are
        // passed over cheaply. A keycap such as 1, U+FE0F, U+20E3 is still found, through its
        // selector.
        if (u < 0x231A)
            continue;
        if (u == 0xFE0F)
            return true;
        char32_t c = u;
        // The increment steps over the low surrogate, so a pair is tested once as a whole. An
        // unpaired surrogate keeps its own value, which lies in no emoji range.
        if (QChar::isHighSurrogate(u) && i + 1 < word.size() && word[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(u, word[++i].unicode());
        if (isEmojiPresentation(c))
            return true;
    }
    return false;
}

QList<FallbackFamilies::Stretch> FallbackFamilies::stretchesOf(QStringView word, HanLanguage textLanguage,
                                                               const QString& readingFamily)
{
    const Forms forms = formsOf(word, textLanguage);
    // Leaves before any family is looked up, so a plain Latin word costs no query of the font
    // database.
    if (forms == Forms::None && !holdsEmoji(word))
        return {};
    return stretches(word, formsFamily(forms, readingFamily));
}

QList<FallbackFamilies::Stretch> FallbackFamilies::emojiStretchesOf(QStringView text)
{
    if (!holdsEmoji(text))
        return {};
    // The empty family switches off the CJK branch of the scan, leaving emoji only.
    return stretches(text, {});
}

QList<FallbackFamilies::Stretch> FallbackFamilies::stretches(QStringView text, const QString& formsFamily)
{
    const QString emoji = emojiFamily();
    QList<Stretch> out;
    // Extends the last stretch when the new one touches it and has the same family, so three
    // ideographs in a row become one stretch of length 3. This relies on runs being added in text
    // order.
    const auto add = [&out](qsizetype start, qsizetype end, const QString& family) {
        if (!out.isEmpty() && out.back().family == family && out.back().start + out.back().length == start)
            out.back().length = end - out.back().start;
        else
            out.append(Stretch{start, end - start, family});
    };
    const qsizetype n = text.size();
    const auto codeAt = [text, n](qsizetype i, qsizetype& units) -> char32_t {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            units = 2;
            return QChar::surrogateToUcs4(c, text[i + 1]);
        }
        units = 1;
        return c.unicode();
    };
    // What carries an emoji on: the emoji selector, the joiner (and the
    // character it joins), the keycap, skin tones and tags.
    const auto continues = [](char32_t c) {
        return c == 0xFE0F || c == 0x200D || c == 0x20E3 || (c >= 0x1F3FB && c <= 0x1F3FF)
            || (c >= 0xE0020 && c <= 0xE007F);
    };
    for (qsizetype i = 0; i < n;) {
        qsizetype units = 1;
        const char32_t c = codeAt(i, units);
        qsizetype next = i + units;
        qsizetype after = 1;
        // A selector right after the character asks for emoji even where the default is text. For
        // 1, U+FE0F, U+20E3 the scan starts at 0, the loop below takes both marks, and the stretch
        // is 0 to 3.
        const bool selected = next < n && codeAt(next, after) == 0xFE0F;
        // Emoji are tried before CJK, so a CJK mark followed by U+FE0F goes to the emoji family.
        // With no emoji family installed, such a mark falls through to the CJK test.
        if (!emoji.isEmpty() && (isEmojiPresentation(c) || selected)) {
            while (next < n) {
                const char32_t d = codeAt(next, after);
                // Regional indicators continue only a run that began with one. Flags standing side
                // by side therefore share one stretch.
                if (!continues(d) && !(d >= 0x1F1E6 && d <= 0x1F1FF && c >= 0x1F1E6 && c <= 0x1F1FF))
                    break;
                next += after;
                // The character after a joiner is taken unchecked, since it belongs to the same
                // picture. U+1F468, U+200D, U+1F469 takes 2, 1 and 2 units and gives one stretch
                // of length 5; split up, the parts could not be drawn as one glyph.
                if (d == 0x200D && next < n) {
                    codeAt(next, after);
                    next += after;
                }
            }
            add(i, next, emoji);
        } else if (!formsFamily.isEmpty() && isCjk(c)) {
            add(i, next, formsFamily);
        }
        i = next;
    }
    return out;
}

FallbackFamilies::Design FallbackFamilies::designOf(const QString& readingFamily)
{
    if (readingFamily == u"Roboto Mono")
        return Mono;
    if (readingFamily == u"Merriweather" || readingFamily == u"Playfair Display")
        return Serif;
    // Any family not named above counts as sans, so a new serif or monospace reading font must be
    // added here to get matching CJK letters.
    return Sans;
}

QString FallbackFamilies::formsFamily(Forms forms, const QString& readingFamily)
{
    if (forms == Forms::None)
        return {};
    const Design design = designOf(readingFamily);
    // An unset slot means not looked up yet, an empty string means looked up and not found. The
    // forms serve as the index, so the array in the header must have a row for each enumerator.
    std::optional<QString>& slot = _forms[size_t(forms)][design];
    if (slot)
        return *slot;
    // Noto's CJK families (Source Han's under another name) carry each
    // language's own forms of the shared characters; the others are the
    // common families of one language each.
    QString family;
    switch (forms) {
    case Forms::Japanese:
        if (design == Serif)
            family = firstInstalled({"Noto Serif CJK JP", "Source Han Serif JP"});
        else if (design == Mono)
            family = firstInstalled({"Noto Sans Mono CJK JP"});
        // Reached with an empty name both for the sans design and when no serif or monospace
        // family was found, so the sans list serves as the last resort. The other languages below
        // work the same way.
        if (family.isEmpty())
            family = firstInstalled({"Noto Sans CJK JP", "Source Han Sans JP", "IPAexGothic", "IPAGothic",
                                     "TakaoGothic", "VL Gothic"});
        break;
    case Forms::SimplifiedChinese:
        if (design == Serif)
            family = firstInstalled({"Noto Serif CJK SC", "Source Han Serif SC"});
        else if (design == Mono)
            family = firstInstalled({"Noto Sans Mono CJK SC"});
        if (family.isEmpty())
            family = firstInstalled({"Noto Sans CJK SC", "Source Han Sans SC", "WenQuanYi Zen Hei",
                                     "WenQuanYi Micro Hei"});
        break;
    case Forms::TraditionalChinese:
        if (design == Serif)
            family = firstInstalled({"Noto Serif CJK TC", "Source Han Serif TC", "AR PL UMing TW"});
        else if (design == Mono)
            family = firstInstalled({"Noto Sans Mono CJK TC"});
        if (family.isEmpty())
            family = firstInstalled({"Noto Sans CJK TC", "Source Han Sans TC", "AR PL UMing TW"});
        break;
    case Forms::Korean:
        if (design == Serif)
            family = firstInstalled({"Noto Serif CJK KR", "Source Han Serif K", "UnBatang"});
        else if (design == Mono)
            family = firstInstalled({"Noto Sans Mono CJK KR"});
        if (family.isEmpty())
            family = firstInstalled({"Noto Sans CJK KR", "Source Han Sans K", "NanumGothic", "UnDotum"});
        break;
    case Forms::None:
        break;
    }
    slot = family;
    return family;
}

QString FallbackFamilies::emojiFamily()
{
    // Tests whether the optional is set, not whether the name is empty, so a system without a
    // colour emoji font is searched only once.
    if (!_emoji)
        _emoji = firstInstalled({"Noto Color Emoji", "Twemoji", "JoyPixels", "Apple Color Emoji"});
    return *_emoji;
}

} // namespace tevilo
