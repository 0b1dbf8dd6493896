#pragma once

#include "text/TextLanguage.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

namespace tevilo {

// The installed families that draw what the reading fonts lack, chosen per
// word: Han, kana and Hangul in the glyph forms of the word's language, and
// emoji in colour. A word's Latin letters keep the reading font; its CJK
// letters and its emoji are given these families outright, as stretches of
// the text, instead of the system's own fallback (which picks its glyph
// forms from the system's language, not the text's, and often a one-colour
// face for emoji). Qt keeps one fallback engine per primary family, whatever
// else a font lists after it, so listing these after the reading family
// would take effect for the first word only.
//
// Looked-up families are kept in the object, one per language and design;
// its owner keeps it as long as the fonts made from it.
class FallbackFamilies
{
public:
    // The glyph forms a word's Han, kana and Hangul are drawn in.
    enum class Forms { None, Japanese, SimplifiedChinese, TraditionalChinese, Korean };

    // Chinese is drawn in Traditional forms where the system's locale says
    // so (zh_TW, zh_HK, zh_MO, or a Traditional script), Simplified elsewhere.
    explicit FallbackFamilies(const QLocale& locale = QLocale::system());

    static bool prefersTraditional(const QLocale& locale);

    // A word with Hangul is Korean; one with kana is Japanese; one with Han
    // (or CJK punctuation) is of its text's language; any other needs none.
    Forms formsOf(QStringView word, HanLanguage textLanguage) const;

    // Whether the word holds a character that is shown as an emoji by
    // default, or one asked for as an emoji (followed by U+FE0F).
    static bool holdsEmoji(QStringView word);

    // A stretch of a text drawn in a family of its own.
    struct Stretch
    {
        qsizetype start = 0;
        qsizetype length = 0;
        QString family;
        friend bool operator==(const Stretch&, const Stretch&) = default;
    };
    // The word's emoji (with their modifiers, joiners and selectors), drawn
    // from the colour emoji family, and its CJK letters and marks, drawn from
    // the family of its forms; in order. Empty when the word needs neither
    // or no such family is installed.
    QList<Stretch> stretchesOf(QStringView word, HanLanguage textLanguage, const QString& readingFamily);
    // The text's emoji only.
    QList<Stretch> emojiStretchesOf(QStringView text);

    // The installed family drawing these forms in the reading family's
    // design (sans, serif or monospace, falling back to sans), or empty.
    QString formsFamily(Forms forms, const QString& readingFamily);
    // The installed colour emoji family, or empty.
    QString emojiFamily();

private:
    QList<Stretch> stretches(QStringView text, const QString& formsFamily);

    enum Design { Sans, Serif, Mono, Designs };
    static Design designOf(const QString& readingFamily);

    bool _traditional = false;
    // Each looked up once: [forms][design], and the emoji family.
    std::array<std::array<std::optional<QString>, Designs>, 5> _forms;
    std::optional<QString> _emoji;
};

} // namespace tevilo
