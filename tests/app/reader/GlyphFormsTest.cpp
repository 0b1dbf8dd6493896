#include "ShownReader.h"
#include "screens/reader/AlignedWord.h"
#include "screens/reader/WordDisplay.h"
#include "theme/FallbackFamilies.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QRawFont>

#include <gtest/gtest.h>

#include <cmath>

namespace tevilo {
namespace {

using Forms = FallbackFamilies::Forms;

bool installed(const char* family)
{
    return QFontDatabase::families().contains(QString::fromLatin1(family));
}

// The family that drew each glyph run of the word.
QStringList familiesOf(const AlignedWord& word)
{
    QStringList out;
    for (const AlignedWord::Glyphs& g : word.glyphs())
        out.append(g.run.rawFont().familyName());
    return out;
}

TEST(GlyphForms, AWordsLanguageComesFromItsHangulOrKanaElseFromItsText)
{
    const FallbackFamilies simplified(QLocale(QLocale::Chinese, QLocale::China));
    const FallbackFamilies traditional(QLocale(QLocale::Chinese, QLocale::Taiwan));
    const struct
    {
        const char16_t* word;
        HanLanguage text;
        Forms simplified;
        Forms traditional;
    } cases[] = {
        {u"骨", HanLanguage::Chinese, Forms::SimplifiedChinese, Forms::TraditionalChinese},
        {u"骨", HanLanguage::Japanese, Forms::Japanese, Forms::Japanese},
        {u"角の", HanLanguage::Chinese, Forms::Japanese, Forms::Japanese},
        {u"大韓民國의", HanLanguage::Japanese, Forms::Korean, Forms::Korean},
        {u"「", HanLanguage::Japanese, Forms::Japanese, Forms::Japanese},
        {u"Debian网站", HanLanguage::Chinese, Forms::SimplifiedChinese, Forms::TraditionalChinese},
        {u"Debian", HanLanguage::Japanese, Forms::None, Forms::None},
        {u"Привет", HanLanguage::Chinese, Forms::None, Forms::None},
    };
    for (const auto& c : cases) {
        const QString word = QString::fromUtf16(c.word);
        EXPECT_EQ(simplified.formsOf(word, c.text), c.simplified) << word.toStdString();
        EXPECT_EQ(traditional.formsOf(word, c.text), c.traditional) << word.toStdString();
    }

    EXPECT_TRUE(FallbackFamilies::prefersTraditional(QLocale(u"zh_TW"_qs)));
    EXPECT_TRUE(FallbackFamilies::prefersTraditional(QLocale(u"zh_HK"_qs)));
    EXPECT_TRUE(FallbackFamilies::prefersTraditional(QLocale(u"zh_Hant_CN"_qs)));
    EXPECT_FALSE(FallbackFamilies::prefersTraditional(QLocale(u"zh_CN"_qs)));
    EXPECT_FALSE(FallbackFamilies::prefersTraditional(QLocale(u"zh_SG"_qs)));
    EXPECT_FALSE(FallbackFamilies::prefersTraditional(QLocale(u"ja_JP"_qs)));
    EXPECT_FALSE(FallbackFamilies::prefersTraditional(QLocale::c()));

    for (const char16_t* emoji : {u"😀", u"ok👍🏽", u"☕", u"☺\uFE0F", u"🇯🇵"})
        EXPECT_TRUE(FallbackFamilies::holdsEmoji(QString::fromUtf16(emoji))) << QString::fromUtf16(emoji).toStdString();
    for (const char16_t* text : {u"word", u"☺", u"→", u"©", u"骨", u"\U00020000"})
        EXPECT_FALSE(FallbackFamilies::holdsEmoji(QString::fromUtf16(text))) << QString::fromUtf16(text).toStdString();
}

// The reader opens on a text's first word; which family drew its Han is
// asked of the glyph runs the display draws.
TEST(GlyphForms, TheReaderDrawsHanInTheFormsOfItsTextWhateverTheSystemsLanguage)
{
    if (!installed("Noto Sans CJK JP") || !installed("Noto Sans CJK SC") || !installed("Noto Sans CJK KR"))
        GTEST_SKIP() << "Noto Sans CJK is not installed (Debian: fonts-noto-cjk)";
    const QString chinese = FallbackFamilies::prefersTraditional(QLocale::system()) ? u"TC"_qs : u"SC"_qs;
    const struct
    {
        const char16_t* text;
        const char16_t* firstWord;
        QString forms;
    } cases[] = {
        // A Japanese text: kana make up more than 5 % of its kana and Han.
        {u"骨 と角の話です。", u"骨", u"JP"_qs},
        {u"骨 和角的故事。", u"骨", chinese},
        {u"角の話", u"角の", u"JP"_qs},
        {u"뼈와 뿔", u"뼈와", u"KR"_qs},
    };
    for (const auto& c : cases) {
        testing::ShownReader reader(QString::fromUtf16(c.text), QSize(900, 600));
        const WordDisplay* display = reader.screen->findChild<WordDisplay*>();
        ASSERT_NE(display, nullptr);
        ASSERT_EQ(display->word(), QString::fromUtf16(c.firstWord));
        const QStringList families = familiesOf(display->layout());
        ASSERT_FALSE(families.isEmpty());
        for (const QString& family : families)
            EXPECT_TRUE(family.startsWith(u"Noto Sans") && family.endsWith(u"CJK "_qs + c.forms))
                << display->word().toStdString() << " drawn in " << family.toStdString();
    }

    // Latin letters in a Chinese phrase keep the reading font, in the dim
    // pieces and in the heavy anchor letter and run alike.
    for (const bool bold : {false, true}) {
        WordStyle style;
        style.boldAnchor = bold;
        style.aperture = 0.6; // the heavy run reaches into the Han
        const AlignedWord mixed = AlignedWord::layout(u"Debian网站了解"_qs, style, 900.0);
        QStringList families = familiesOf(mixed);
        families.removeDuplicates();
        families.sort();
        EXPECT_EQ(families, (QStringList{u"Noto Sans Mono CJK "_qs + chinese, u"Roboto Mono"_qs}))
            << families.join(u", ").toStdString();
    }
}

// A colour emoji keeps its colours as the anchor letter, and its advance's
// middle still sits on the focus point.
TEST(GlyphForms, AnEmojiIsDrawnInItsOwnColoursOnTheFocusPoint)
{
    if (!installed("Noto Color Emoji"))
        GTEST_SKIP() << "Noto Color Emoji is not installed (Debian: fonts-noto-color-emoji)";
    WordStyle style;
    style.highlightColor = 0xFF00FF00; // green, unlike any colour of the face
    const int width = 600;
    {
        // Qt keeps the fallback it found for a family's first emoji.
        QImage scratch(100, 100, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&scratch);
        painter.setFont(style.anchorStyle(style.fontSize).font);
        painter.drawText(QPointF(0, 80), u"😀"_qs);
    }
    for (const char16_t* text : {u"😀", u"ok😀"}) {
        const QString word = QString::fromUtf16(text);
        const AlignedWord laid = AlignedWord::layout(word, style, width);
        ASSERT_EQ(laid.split().anchor, u"😀"_qs);
        EXPECT_TRUE(familiesOf(laid).contains(u"Noto Color Emoji"_qs)) << familiesOf(laid).join(u", ").toStdString();

        QImage image(laid.boxSize().toSize() + QSize(0, 40), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        {
            QPainter painter(&image);
            laid.paint(painter, QPointF(0, 20));
        }
        // The face's yellow: red and green strong, blue weak. A tinted glyph
        // would have no red at all.
        int yellow = 0;
        int tinted = 0;
        double sum = 0.0;
        double weighted = 0.0;
        const double anchorLeft = laid.anchorLeft();
        const double anchorRight = anchorLeft + laid.anchorAdvance();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = int(anchorLeft); x < int(std::ceil(anchorRight)) && x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (qRed(p) > 180 && qGreen(p) > 120 && qBlue(p) < 100)
                    ++yellow;
                if (qGreen(p) > 100 && qRed(p) < 30 && qBlue(p) < 30)
                    ++tinted;
                const int ink = qRed(p) + qGreen(p) + qBlue(p);
                sum += ink;
                weighted += ink * (x + 0.5);
            }
        }
        EXPECT_GT(yellow, 100) << word.toStdString();
        EXPECT_EQ(tinted, 0) << word.toStdString();
        // The face is round and centred in its advance.
        ASSERT_GT(sum, 0.0);
        EXPECT_NEAR(weighted / sum, (anchorLeft + anchorRight) / 2.0, 2.0) << word.toStdString();
        EXPECT_NEAR((anchorLeft + anchorRight) / 2.0, laid.placement().boxWidth / 2.0, 0.01) << word.toStdString();
    }
}

} // namespace
} // namespace tevilo
