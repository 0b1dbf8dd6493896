/*
 * Encodes known texts with iconv and checks that they come back unchanged, through the import of a
 * file, the import of standard input and decodeText directly. No encoding name is handed to the
 * import or the decoder, so each result rests on the bytes alone. encoded() makes the input, and
 * importedText() takes it through a temporary file and the import. The legacy table is shared: the
 * standard input and stop tests pick rows from it by index.
 */
#include "intake/DocumentImport.h"
#include "intake/TextDecoder.h"
#include "IntakeFixtures.h"
#include "PipedStandardInput.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <thread>

#include <iconv.h>

using namespace tevilo;
using tevilo::testing::await;
using tevilo::testing::PipedStandardInput;
using tevilo::testing::TempFiles;

namespace {

// The text in `encoding`, as iconv writes it; empty when iconv cannot.
QByteArray encoded(const QString& text, const char* encoding)
{
    // The target encoding comes first and the source second. An encoding that the installed iconv
    // does not know gives -1, and the caller gets an empty array.
    const iconv_t cd = ::iconv_open(encoding, "UTF-8");
    if (cd == iconv_t(-1))
        return QByteArray();
    QByteArray in = text.toUtf8();
    // Four bytes out for every byte in, plus sixteen, leave room to spare; with too little, iconv
    // would stop with an error and the result would be empty. A kana takes three bytes in UTF-8
    // and two in Shift_JIS, so it reserves twelve and uses two.
    QByteArray out(in.size() * 4 + 16, '\0');
    char* from = in.data();
    size_t fromLeft = size_t(in.size());
    char* to = out.data();
    size_t toLeft = size_t(out.size());
    // iconv moves both pointers as it goes and returns -1 at a character it cannot convert, so a
    // partly converted text is dropped whole.
    const bool whole = ::iconv(cd, &from, &fromLeft, &to, &toLeft) != size_t(-1);
    ::iconv_close(cd);
    // The output pointer now stands just past the last byte written, so its distance from the
    // start is the encoded length.
    return whole ? out.left(to - out.data()) : QByteArray();
}

QString importedText(TempFiles& files, const QByteArray& bytes)
{
    const PickedFile file = files.write(QStringLiteral("text.txt"), bytes);
    const ImportResult result = await(importDocument(file, nullptr, std::chrono::milliseconds(0)));
    // EXPECT and not ASSERT, since ASSERT returns without a value and does not compile in a
    // function that returns a QString.
    EXPECT_EQ(result.outcome, ImportResult::Outcome::loaded);
    return result.content.fullText;
}

// Texts from books, laws and manuals, a few hundred bytes each once encoded.
struct LegacyCase {
    const char* encoding;
    const char16_t* text;
};

// The stop test encodes row 0 as SHIFT_JIS; a text there that SHIFT_JIS cannot write would encode
// to nothing, and that test would pass without decoding. The € in the ISO-8859-15 row is byte A4,
// which Windows-1252 reads as ¤, so confusing the two shows.
const LegacyCase kLegacyCases[] = {
    {"SHIFT_JIS", u"吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。何でも薄暗いじめじめした所で"
                  u"ニャーニャー泣いていた事だけは記憶している。吾輩はここで始めて人間というものを見た。"},
    {"EUC-JP", u"国境の長いトンネルを抜けると雪国であった。夜の底が白くなった。信号所に汽車が止まった。"
               u"向側の座席から娘が立って来て、島村の前のガラス窓を落した。雪の冷気が流れこんだ。"},
    {"GB18030", u"我们今天去北京参观故宫博物院。昨天晚上我和朋友一起去看了电影，我们都觉得很好看。"
                u"经济发展需要长期的政策支持，也需要每个人的努力。学习中文并不容易，但是只要坚持下去，就一定会有收获。"},
    {"BIG5", u"我們今天去北京參觀故宮博物院。昨天晚上我和朋友一起去看了電影，我們都覺得很好看。"
             u"經濟發展需要長期的政策支持，也需要每個人的努力。學習中文並不容易，但是只要堅持下去，就一定會有收穫。"},
    {"EUC-KR", u"대한민국은 민주공화국이다. 대한민국의 주권은 국민에게 있고, 모든 권력은 국민으로부터 나온다. "
               u"모든 국민은 인간으로서의 존엄과 가치를 가지며, 행복을 추구할 권리를 가진다."},
    {"TIS-620", u"ภาษาไทยเป็นภาษาที่สวยงาม สวัสดีครับ ยินดีที่ได้รู้จัก ผมชอบอ่านหนังสือทุกวัน "
                u"ประเทศไทยมีประวัติศาสตร์อันยาวนาน และมีวัฒนธรรมที่หลากหลาย"},
    {"WINDOWS-1251", u"Все счастливые семьи похожи друг на друга, каждая несчастливая семья несчастлива по-своему. "
                     u"Всё смешалось в доме Облонских. Жена узнала, что муж был в связи с бывшею в их доме "
                     u"француженкою-гувернанткой."},
    {"KOI8-R", u"Мой дядя самых честных правил, когда не в шутку занемог, он уважать себя заставил и лучше "
               u"выдумать не мог. Его пример другим наука; но, боже мой, какая скука с больным сидеть и день и ночь!"},
    {"WINDOWS-1252", u"Über die Brücke gingen wir gemächlich zum Café am Fluss. Dort aßen wir Kuchen und tranken heiße "
                     u"Schokolade, während draußen der Regen fiel. „Schön“, sagte sie – und lächelte."},
    {"ISO-8859-15", u"Die Straße war leer, als wir zurückkehrten. Für das Frühstück zahlten wir zwölf Euro (12 €) "
                    u"und fünfzig Cent. Größere Geschäfte öffnen erst um neun Uhr, aber die Bäckerei hat schon offen."},
    {"WINDOWS-1255", u"בראשית ברא אלהים את השמים ואת הארץ. והארץ היתה תהו ובהו וחשך על פני תהום ורוח אלהים מרחפת "
                     u"על פני המים. ויאמר אלהים יהי אור ויהי אור."},
    {"WINDOWS-1256", u"اللغة العربية هي أكثر اللغات تحدثا ونطقا ضمن مجموعة اللغات السامية، وإحدى أكثر اللغات انتشارا "
                     u"في العالم، يتحدثها أكثر من أربعمائة مليون نسمة."},
};

// Each legacy text imports as the text it was written as; UTF-8, damaged or
// not, and ASCII import as they always did.
TEST(TextDecoding, ImportsEachEncodingAsItsText)
{
    TempFiles files;
    for (const LegacyCase& c : kLegacyCases) {
        const QString text = QString::fromUtf16(c.text);
        const QByteArray bytes = encoded(text, c.encoding);
        // Stops here when iconv could not encode the text, so that an empty file is not imported
        // and blamed on the decoder.
        ASSERT_FALSE(bytes.isEmpty()) << c.encoding;
        EXPECT_EQ(importedText(files, bytes), text) << c.encoding << " as " << textEncodingOf(bytes).constData();
    }
    const struct {
        const char* label;
        QByteArray bytes;
        QString text;
    } utf8Cases[] = {
        {"UTF-8 with its byte-order mark", "\xEF\xBB\xBF" + QString::fromUtf16(kLegacyCases[0].text).toUtf8(),
         QString::fromUtf16(kLegacyCases[0].text)},
        {"UTF-8 with a stray byte", QByteArrayLiteral("Gr\xC3\xBC\xC3\x9F" "e aus K\xC3\xB6ln \xFF und M\xC3\xBCnchen"),
         QString::fromUtf16(u"Grüße aus Köln \uFFFD und München")},
        {"ASCII", QByteArrayLiteral("Call me Ishmael. Some years ago, never mind how long precisely."),
         QStringLiteral("Call me Ishmael. Some years ago, never mind how long precisely.")},
        // a detector shown only the start would call it ASCII
        {"Windows-1252 after 300 KB of ASCII",
         QByteArray(300 * 1024, 'a') + QByteArrayLiteral(" Caf\xE9 au lait, na\xEFve \x93quotes\x94"),
         QString(300 * 1024, QLatin1Char('a')) + QString::fromUtf16(u" Café au lait, naïve “quotes”")},
        // Windows-1252's letters in Latin-1's control codes, kept
        {"Latin-1 named, Windows-1252 decoded", QByteArrayLiteral("Caf\xE9 \x80 5, \x8A" "koda \x9C" "uvre"),
         QString::fromUtf16(u"Café € 5, Škoda œuvre")},
    };
    for (const auto& c : utf8Cases)
        EXPECT_EQ(importedText(files, c.bytes), c.text) << c.label;
}

// The vendors' characters that the plain encodings lack are not lost.
TEST(TextDecoding, DecodesWithTheSupersetOfWhatIsDetected)
{
    const QString text = QString::fromUtf16(u"第①章　株式会社の定款について。これは吾輩の猫である。名前はまだ無い。"
                                            u"どこで生れたかとんと見当がつかぬ。");
    // WINDOWS-31J has a code for ①, which plain SHIFT_JIS lacks, so decoding with the plain
    // encoding would lose it.
    const QByteArray bytes = encoded(text, "WINDOWS-31J");
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_EQ(decodeText(bytes), text);
}

TEST(TextDecoding, ReadsLegacyStandardInput)
{
    const QString text = QString::fromUtf16(kLegacyCases[2].text);
    PipedStandardInput in;
    ASSERT_TRUE(in.isValid());
    // A pipe holds a limited amount, so the writing runs beside the reading; closing the writer
    // gives the reader its end of input.
    std::thread writer([&] {
        in.write(encoded(text, "GB18030"));
        in.closeWriter();
    });
    const ImportResult result = await(importStandardInput(nullptr, std::chrono::milliseconds(0)));
    // The thread uses the pipe and the text by reference, so it has to end before they go out of
    // scope.
    writer.join();
    EXPECT_EQ(result.content.fullText, text);
}

TEST(TextDecoding, GivesNothingOnceStopped)
{
    // The flag is set before decoding starts, so even a text this short has to give an empty
    // string and not a decoded part.
    const StopFlag stopped{true};
    EXPECT_EQ(decodeText(encoded(QString::fromUtf16(kLegacyCases[0].text), "SHIFT_JIS"), &stopped), QString());
}

} // namespace
