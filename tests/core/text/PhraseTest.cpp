#include "text/PhraseModel.h"
#include "text/WhiteSpace.h"
#include "text/WordList.h"

#include <gtest/gtest.h>

using tevilo::PhraseModel;
using tevilo::StopFlag;
using tevilo::WordList;

namespace {

struct PhraseCase {
    const char* name;
    QString text;
    QStringList phrases;
};

// The text cut at white space only, as the word list cut it before phrases.
QStringList spaceSeparated(const QString& text)
{
    QStringList out;
    QString word;
    for (const QChar c : text) {
        if (tevilo::isSeparator(c.unicode())) {
            if (!word.isEmpty())
                out << word;
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.isEmpty())
        out << word;
    return out;
}

QStringList phrases(std::initializer_list<const char16_t*> list)
{
    QStringList out;
    for (const char16_t* p : list)
        out << QString::fromUtf16(p);
    return out;
}

// A few paragraphs as they come from a manual, a letter and a news page,
// with the white space, brackets, numbers and emoji such texts have.
const QString& passage()
{
    static const QString text = QString::fromUtf16(
        u"　Debian のインストーラーを起動すると、最初に言語とキーボードの配置を選ぶ画面が表示されます。"
        u"ネットワークに接続されていない場合でも、必要なパッケージはすべてディスクから読み込まれます。\n"
        u"作業を始める前に、大切なデータのバックアップを取っておくことをお勧めします（詳しくは第3章を参照）。"
        u"「次へ」を押すと、apt-get install のような操作は要りません😀\n\n"
        u"昨天晚上我和朋友一起去看了电影，我们都觉得很好看。经济发展需要长期的政策支持，"
        u"也需要每个人的努力。𠮷野家的牛肉饭很好吃👍🏽\n"
        u"ภาษาไทยเป็นภาษาที่สวยงาม สวัสดีครับ ยินดีที่ได้รู้จัก ผมชอบอ่านหนังสือทุกวัน\n"
        u"窓の外では、桜の花びらが静かに風に舞っていた。彼女は毎朝六時に起きて、公園を三十分ほど散歩している。");
    return text;
}

} // namespace

// Each word's phrases as the budoux package (0.9.2) gives them for it, with
// its cuts inside a character dropped where noted.
TEST(Phrases, CutAsBudouxDoes)
{
    const QList<PhraseCase> cases = {
        {"Japanese with kana", QString::fromUtf16(u"私は日本語を話します。"),
         phrases({u"私は", u"日本語を", u"話します。"})},
        {"Han only, Chinese", QString::fromUtf16(u"我们今天去北京参观故宫博物院。"),
         phrases({u"我们", u"今天", u"去", u"北京", u"参观", u"故宫", u"博物院。"})},
        {"Thai", QString::fromUtf16(u"ภาษาไทยเป็นภาษาที่สวยงาม"),
         phrases({u"ภาษาไทย", u"เป็น", u"ภาษา", u"ที่", u"สวย", u"งาม"})},
        {"Latin inside Japanese", QString::fromUtf16(u"Debianのインストールは簡単です"),
         phrases({u"Debianの", u"インストールは", u"簡単です"})},
        {"Latin set off by a space", QString::fromUtf16(u"Debian のインストールは簡単です"),
         phrases({u"Debian", u"の", u"インストールは", u"簡単です"})},
        {"brackets and punctuation", QString::fromUtf16(u"「こんにちは」と彼は言った。"),
         phrases({u"「こんにちは」と", u"彼は", u"言った。"})},
        {"full-width brackets and a number", QString::fromUtf16(u"（詳しくは第3章を参照してください）"),
         phrases({u"（詳しくは", u"第3章を", u"参照してください）"})},
        {"a lone kana", QString::fromUtf16(u"の"), phrases({u"の"})},
        {"a lone Han character outside the BMP", QString::fromUtf16(u"𠀋"), phrases({u"𠀋"})},
        {"Han outside the BMP, Japanese", QString::fromUtf16(u"𠮷野家で牛丼を食べた"),
         phrases({u"𠮷野家で", u"牛丼を", u"食べた"})},
        // budoux also cuts inside 𠮷 (after its first unit)
        {"Han outside the BMP, Chinese", QString::fromUtf16(u"今天天气很𠮷好我们去公园"),
         phrases({u"今天", u"天气", u"很", u"𠮷好", u"我们", u"去", u"公园"})},
        // budoux also cuts inside 😀
        {"an emoji after Han", QString::fromUtf16(u"今😀天天气很好我们去公园"),
         phrases({u"今😀", u"天", u"天气", u"很", u"好", u"我们", u"去", u"公园"})},
        // budoux also cuts between 👍 and its skin tone
        {"an emoji with a modifier", QString::fromUtf16(u"今天天气很好👍🏽我们去公园"),
         phrases({u"今天", u"天气", u"很", u"好", u"👍🏽", u"我们", u"去", u"公园"})},
        {"an emoji inside Thai", QString::fromUtf16(u"สวัสดีครับ😀ยินดีที่ได้รู้จัก"),
         phrases({u"สวัสดี", u"ครับ", u"😀ยิน", u"ดี", u"ที่", u"ได้", u"รู้จัก"})},
        // budoux also cuts before the combining acute accent
        {"a combining mark after Han", QString::fromUtf16(u"今天\u0301天气很好我们去公园"),
         phrases({u"今天\u0301", u"天气", u"很", u"好", u"我们", u"去", u"公园"})},
        {"a combining mark after kana", QString::fromUtf16(u"私は日本語を\u0301話します"),
         phrases({u"私は", u"日本語を\u0301話します"})},
        {"kana and Thai: the Japanese model", QString::fromUtf16(u"東京ではภาษาไทยを話す"),
         phrases({u"東京では", u"ภาษาไทยを", u"話す"})},
        {"Han and Thai: the Thai model", QString::fromUtf16(u"北京ภาษาไทย"), phrases({u"北京ภาษาไทย"})},
        {"a kana after Han and Thai", QString::fromUtf16(u"北京ภาษาไทยの本"), phrases({u"北京ภาษาไทยの", u"本"})},
        {"a kana after Han", QString::fromUtf16(u"北京大学の学生です"), phrases({u"北京大学の", u"学生です"})},
        {"halfwidth katakana", QString::fromUtf16(u"ﾃｽﾄを実行する"), phrases({u"ﾃｽﾄを", u"実行する"})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WordList::split(c.text).toStringList(), c.phrases) << c.name;
}

// The model's cuts mended: Latin words and numbers, punctuation and Korean
// words stay whole; a Han word of a Japanese text is cut as Japanese. Each
// text is split on its own, so a text of Han alone is Chinese.
TEST(Phrases, MendedCutsKeepWordsWhole)
{
    const QList<PhraseCase> cases = {
        {"a Latin word inside Chinese", QString::fromUtf16(u"请访问Debian网站"),
         phrases({u"请", u"访问", u"Debian", u"网站"})},
        {"a number with a point inside Chinese", QString::fromUtf16(u"版本1.1发布"), phrases({u"版本", u"1.1", u"发布"})},
        {"a host name, a year and a word", QString::fromUtf16(u"访问ctan.org获取1982年的System资料"),
         phrases({u"访问", u"ctan.org", u"获取", u"1982年", u"的", u"System", u"资料"})},
        {"Greek, Cyrillic and full-width digits", QString::fromUtf16(u"使用λόγος和Москва及２０２４年"),
         phrases({u"使用", u"λόγος", u"和", u"Москва", u"及", u"２０２４年"})},
        {"ๆ moves onto the word's end", QString::fromUtf16(u"อื่นๆ"), phrases({u"อื่นๆ"})},
        {"a question mark moves onto the word's end", QString::fromUtf16(u"อะไร?"), phrases({u"อะไร?"})},
        {"closing marks in a row, an opening bracket", QString::fromUtf16(u"ภาษาไทย(ภาษา)ๆ?"),
         phrases({u"ภาษาไทย", u"(ภาษา)ๆ?"})},
        {"an opening bracket moves onto the word's start", QString::fromUtf16(u"(别名"), phrases({u"(别名"})},
        {"brackets inside Chinese", QString::fromUtf16(u"我们今天去北京（参观故宫）博物院"),
         phrases({u"我们", u"今天", u"去", u"北京", u"（参观", u"故宫）", u"博物院"})},
        {"Hangul with Hanja", QString::fromUtf16(u"大韓民國의 規定한다."), phrases({u"大韓民國의", u"規定한다."})},
        {"a Han word of a Japanese text", QString::fromUtf16(u"東京都千代田区に住んでいます。東京都千代田区 (別名"),
         phrases({u"東京都千代田区に", u"住んでいます。", u"東京都千代田区", u"(別名"})},
        {"the same word in a Chinese text", QString::fromUtf16(u"東京都千代田区"),
         phrases({u"東京", u"都", u"千代", u"田区"})},
        // the cut before "?" would move inside "?" and its accent
        {"a moved cut inside a character", QString::fromUtf16(u"你说什么?\u0301我们去公园"),
         phrases({u"你", u"说", u"什么?\u0301", u"我们", u"去", u"公园"})},
        // the model cuts before the accent, after 。
        {"a cut before a combining mark", QString::fromUtf16(u"我们今天去北京。\u0301参观故宫"),
         phrases({u"我们", u"今天", u"去", u"北京。\u0301", u"参观", u"故宫"})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WordList::split(c.text).toStringList(), c.phrases) << c.name;
}

// Real sentences of each language split on their own, each with Latin words,
// numbers, brackets and closing marks: joined, the phrases give back every
// word, and none of them is a closing mark alone or cuts a number.
TEST(Phrases, MendedPhrasesJoinedGiveBackEachWord)
{
    const QStringList passages = {
        QString::fromUtf16(u"本手册介绍如何在Debian 12上安装TeX Live 2023（约4.5GB），"
                           u"并使用tlmgr更新宏包。如果下载速度很慢，请访问https://ctan.org/mirrors选择离你最近的镜像！"
                           u"安装完成后，运行xelatex --version检查版本号是否为3.141592653。"),
        QString::fromUtf16(u"吾輩は猫である。名前はまだ無い。「どこで生れたか」とんと見当がつかぬ……"
                           u"東京都千代田区の国立国会図書館（1948年設立）では、約4,700万点の資料をWeb-OPACで検索できます。"),
        QString::fromUtf16(u"กรุณากดปุ่ม \"ตกลง\" เพื่อดำเนินการต่อ? หากมีข้อผิดพลาด(เช่น รหัสผ่านไม่ถูกต้อง)ให้ลองใหม่อีกครั้งๆ "
                           u"ระบบจะบันทึกไฟล์ในรูปแบบPDFโดยอัตโนมัติฯ เวอร์ชัน2.5.1"),
        QString::fromUtf16(u"大韓民國의 主權은 國民에게 있고, 모든 權力은 國民으로부터 나온다. "
                           u"서울特別市는 1394年부터 首都였으며, 人口는 約9,400,000名이다(2023年 基準)."),
    };
    for (const QString& text : passages) {
        const WordList list = WordList::split(text);
        qsizetype next = 0;
        for (const QString& word : spaceSeparated(text)) {
            QString joined;
            while (joined.size() < word.size() && next < list.size())
                joined += list.at(next++);
            ASSERT_EQ(joined, word) << text.toStdString();
        }
        EXPECT_EQ(next, list.size());
        for (const QString& phrase : list.toStringList()) {
            static const QString closing = QString::fromUtf16(u"!?.,;:…、。！？，；：)）」ๆฯ");
            EXPECT_FALSE(phrase.size() == 1 && closing.contains(phrase)) << phrase.toStdString();
        }
        for (qsizetype i = 1; i < list.size(); ++i) {
            const QStringView before = list.at(i - 1);
            const QStringView after = list.at(i);
            const bool inWord = before.data() + before.size() == after.data();
            EXPECT_FALSE(inWord && before.back().isDigit() && after.front().isDigit())
                << before.toString().toStdString() << "|" << after.toString().toStdString();
        }
    }
}

TEST(Phrases, JoinedTheyGiveBackEachWord)
{
    const WordList list = WordList::split(passage());
    const QStringList words = spaceSeparated(passage());
    qsizetype next = 0;
    for (const QString& word : words) {
        QString joined;
        while (joined.size() < word.size() && next < list.size())
            joined += list.at(next++);
        ASSERT_EQ(joined, word);
    }
    EXPECT_EQ(next, list.size());
    EXPECT_GT(list.size(), 3 * words.size()); // the long words were cut
}

// The cuts found inside a word from the windows kept position to position
// are those of each position scored on its own.
TEST(Phrases, CutsMatchEachPositionScoredAlone)
{
    const QStringList words = spaceSeparated(passage());
    int cuts = 0;
    for (const QString& word : words) {
        const PhraseModel* model = PhraseModel::forWord(word);
        if (!model)
            continue;
        QList<qsizetype> expected;
        for (qsizetype i = 1; i < word.size(); ++i)
            if (model->doubledScore(word, i) > 0)
                expected << i;
        QList<qsizetype> found;
        PhraseModel::Cuts walk(*model, word);
        for (qsizetype i = walk.next(); i < word.size(); i = walk.next())
            found << i;
        EXPECT_EQ(found, expected) << word.toStdString();
        cuts += int(found.size());
    }
    EXPECT_GT(cuts, 100);
}

TEST(Phrases, SpacedScriptsSplitOnlyAtWhiteSpace)
{
    const QString text = QString::fromUtf16(
        u"Ελληνικά  русский\tالعربية हिन्दी 한국어를 배웁니다 “quoted” — café naïve 😀👍🏽 🇯🇵 x\u0301y ﻿end");
    EXPECT_EQ(WordList::split(text).toStringList(),
              phrases({u"Ελληνικά", u"русский", u"العربية", u"हिन्दी", u"한국어를", u"배웁니다", u"“quoted”", u"—",
                       u"café", u"naïve", u"😀👍🏽", u"🇯🇵", u"x\u0301y", u"end"}));
}

// However much of the text is split at once, the rest adds the same words.
TEST(WordList, HeadAndRestGiveTheWholeSplit)
{
    // The second text's cuts are mended, moved past closing marks and
    // before opening ones.
    const QStringList texts = {
        QString::fromUtf16(u"\u0085 私は日本語を話します。 Debian  ภาษาไทยเป็นภาษาที่สวยงาม\n"
                           u"我们今天去北京参观故宫博物院。 end 今😀天天气很好 \u0085"),
        QString::fromUtf16(u"请访问Debian网站。版本1.1发布！我们今天去北京（参观故宫）博物院…… ภาษาไทย(ภาษา)ๆ? "
                           u"大韓民國의 你说什么?\u0301我们去公园"),
    };
    for (const QString& text : texts) {
        const QStringList whole = WordList::split(text).toStringList();
        for (qsizetype units = 0; units <= text.size() + 1; ++units) {
            const WordList head = WordList::splitHead(text, units);
            EXPECT_EQ(head.completed().toStringList(), whole) << units;
            EXPECT_EQ(head.isComplete(), head.completed().size() == head.size()) << units;
        }
        EXPECT_TRUE(WordList::splitHead(text, text.size()).isComplete());
    }
}

// A stop ends the rest's split between two stretches: the reader's state asks
// it of its worker as it goes. Until then the words are the whole split's.
TEST(WordList, AStoppedCompletionEndsEarlyWithTheWholeSplitsFirstWords)
{
    QString text;
    for (int i = 0; i < 40000; ++i)
        text += QStringLiteral("word%1 ").arg(i);
    const WordList head = WordList::splitHead(text, 10);
    const StopFlag stop{true};
    const WordList stopped = head.completed(&stop);
    EXPECT_FALSE(stopped.isComplete());
    EXPECT_EQ(stopped.size(), head.size());
    const StopFlag going{false};
    EXPECT_EQ(head.completed(&going).toStringList(), WordList::split(text).toStringList());
}
