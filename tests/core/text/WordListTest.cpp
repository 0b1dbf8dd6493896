/*
 * Checks how a text becomes words: its ends are trimmed, the rest is cut at runs of separators,
 * and a text with nothing left gives the placeholder words "No", "Text", "Found". The table test
 * pins the cuts, the view test pins that words point into the caller's buffer, and the last test
 * pins the trim set that blank and trimmed share.
 */
#include "text/TextTrim.h"
#include "text/WordList.h"

#include <gtest/gtest.h>

using tevilo::WordList;

namespace {

struct SplitCase {
    const char* name;
    QString text;
    QStringList words;
};

// Takes one UTF-16 unit, so it cannot build a character outside the BMP; the astral case spells
// its text out instead.
QString u(char16_t c) { return QString(QChar(c)); }

} // namespace

TEST(WordList, SplitsAsTheReaderDoes)
{
    // U+0085 is in the trim set but is no separator: it vanishes at either end of a text, yet "a",
    // space, U+0085, space, "b" gives three words.
    const QString nel = u(0x0085);
    const QList<SplitCase> cases = {
        {"empty", QString(), {QStringLiteral("No"), QStringLiteral("Text"), QStringLiteral("Found")}},
        {"blanks only", QStringLiteral(" \t\r\n\v\f "), {QStringLiteral("No"), QStringLiteral("Text"), QStringLiteral("Found")}},
        {"next line only", nel + QStringLiteral("  ") + nel, {QStringLiteral("No"), QStringLiteral("Text"), QStringLiteral("Found")}},
        {"mixed runs", QStringLiteral("  one\ttwo\n\nthree  "), {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}},
        {"no-break and ideographic space", QStringLiteral("a") + u(0x00A0) + QStringLiteral("b") + u(0x3000) + QStringLiteral("c"),
         {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {"every separator", QStringLiteral("a") + u(0x1680) + u(0x2000) + u(0x200A) + u(0x2028) + u(0x2029) + u(0x202F) + u(0x205F) + u(0xFEFF) + QStringLiteral("b"),
         {QStringLiteral("a"), QStringLiteral("b")}},
        {"zero-width space is a letter", QStringLiteral("a") + u(0x200B) + QStringLiteral("b"), {QStringLiteral("a") + u(0x200B) + QStringLiteral("b")}},
        {"next line trimmed at both ends", nel + QStringLiteral("word") + nel, {QStringLiteral("word")}},
        {"next line between spaces is a word", QStringLiteral("a ") + nel + QStringLiteral(" b"), {QStringLiteral("a"), nel, QStringLiteral("b")}},
        {"next line inside a word stays", QStringLiteral("a") + nel + QStringLiteral("b"), {QStringLiteral("a") + nel + QStringLiteral("b")}},
        {"trim set reaches past separators", nel + QStringLiteral(" ") + nel + QStringLiteral("x ") + nel, {QStringLiteral("x")}},
        {"one word", QStringLiteral("word"), {QStringLiteral("word")}},
        {"astral letters", QStringLiteral("\U0001F600 \U0001D400x"), {QStringLiteral("\U0001F600"), QStringLiteral("\U0001D400x")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WordList::split(c.text).toStringList(), c.words) << c.name;
}

// Every word is a view into the caller's own text, shared, not copied: by
// split, by splitHead and by the completion of its rest, and still after the
// caller's copy has gone.
TEST(WordList, WordsAreViewsOfOneCopy)
{
    // One repeat is 13 units, with "alpha" at 1 and "beta" at 8, so 40,000 repeats give 80,000
    // words and a head of 100 units leaves a rest to complete.
    QString text = QStringLiteral(" alpha  beta ").repeated(40'000);
    const auto* data = reinterpret_cast<const char16_t*>(text.constData());
    const WordList whole = WordList::split(text);
    const WordList head = WordList::splitHead(text, 100);
    ASSERT_FALSE(head.isComplete());
    const WordList completed = head.completed();
    // The lists must now keep the buffer alive themselves; data serves only to compare addresses.
    text = QString();
    for (const WordList* list : {&whole, &head, &completed}) {
        ASSERT_GE(list->size(), 2);
        EXPECT_EQ(list->at(0), u"alpha");
        EXPECT_EQ(list->at(0).utf16(), data + 1);
        EXPECT_EQ(list->at(1).utf16(), data + 8);
        const qsizetype last = list->size() - 1;
        // Even indexes are "alpha", odd ones "beta": for last = 79,999 the offset is 13 * 39,999 +
        // 8 = 519,995.
        EXPECT_EQ(list->at(last).utf16(), data + 13 * (last / 2) + (last % 2 ? 8 : 1));
    }
    EXPECT_EQ(completed.size(), 80'000);
}

TEST(TextTrim, BlankUsesTheTrimSet)
{
    EXPECT_TRUE(tevilo::isBlank(QStringLiteral(" \u0085\u3000")));
    EXPECT_FALSE(tevilo::isBlank(QStringLiteral(" \u200B ")));
    EXPECT_EQ(tevilo::trimmed(QStringLiteral("\u0085 a b \t")), u"a b");
}
