#include "intake/Utf8Decoder.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace tevilo;

namespace {

QString u(const char16_t* s)
{
    return QString::fromUtf16(s);
}

TEST(Utf8Decoding, ReplacesEachMaximalSubpartOnce)
{
    struct Case {
        QByteArray in;
        QString out;
    } cases[] = {
        {QByteArray::fromHex("61F18080E180C262806380BF64"), u(u"a\uFFFD\uFFFD\uFFFDb\uFFFDc\uFFFD\uFFFDd")},
        {QByteArray::fromHex("6CE97465"), u(u"l\uFFFDte")},         // a lone Latin-1 e acute
        {QByteArray::fromHex("C0AF"), u(u"\uFFFD\uFFFD")},          // overlong, C0 never leads
        {QByteArray::fromHex("E080AF"), u(u"\uFFFD\uFFFD\uFFFD")},  // overlong three-byte form
        {QByteArray::fromHex("EDA080"), u(u"\uFFFD\uFFFD\uFFFD")},  // a surrogate
        {QByteArray::fromHex("F4908080"), u(u"\uFFFD\uFFFD\uFFFD\uFFFD")}, // above U+10FFFF
        {QByteArray::fromHex("F5"), u(u"\uFFFD")},
        {QByteArray::fromHex("E282"), u(u"\uFFFD")},                // cut at the end
        {QByteArray::fromHex("F09F98"), u(u"\uFFFD")},
        {QByteArray::fromHex("F09F9880"), u(u"\U0001F600")},
        {QByteArray::fromHex("EFBBBF6162"), u(u"ab")},              // BOM dropped
        {QByteArray::fromHex("61EFBBBF62"), u(u"a\uFEFFb")},        // only at the start
        {QByteArray::fromHex("C3A9E282ACF48FBFBF"), u(u"\u00E9\u20AC\U0010FFFF")},
        {QByteArray(), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeUtf8(c.in), c.out) << c.in.toHex(' ').constData();
}

TEST(Utf8Decoding, AgreesWithQtOnValidText)
{
    // Long ASCII runs cross the 16-byte fast path at every alignment.
    QString text;
    QRandomGenerator rng(7);
    const char16_t alphabet[] = u"abc \n\u00e9\u20ac\u4e16";
    for (int i = 0; i < 20000; ++i) {
        if (rng.bounded(50) == 0)
            text += QString::fromUcs4(U"\U0001F600");
        else
            text += QChar(alphabet[rng.bounded(int(std::size(alphabet) - 1))]);
    }
    const QByteArray bytes = text.toUtf8();
    for (int offset = 0; offset < 20; ++offset)
        ASSERT_EQ(decodeUtf8(bytes.mid(offset)), QString::fromUtf8(bytes.mid(offset))) << offset;
}

TEST(Utf8Decoding, DecodesSequencesAcrossItsStretchesAlike)
{
    // The decoding goes in stretches of 65,536 bytes; a sequence, whole or
    // ill-formed, that starts before a seam and ends after it comes out as
    // it would anywhere else.
    struct Case {
        QByteArray sequence;
        QString out;
    } cases[] = {
        {QByteArray::fromHex("C3A9"), u(u"\u00E9")},
        {QByteArray::fromHex("E282AC"), u(u"\u20AC")},
        {QByteArray::fromHex("F09F9880"), u(u"\U0001F600")},
        {QByteArray::fromHex("F09F987A"), u(u"\uFFFDz")}, // cut short by an ASCII byte
        {QByteArray::fromHex("E0807A"), u(u"\uFFFD\uFFFDz")},
    };
    constexpr qsizetype kSeam = 65'536;
    for (const Case& c : cases) {
        for (qsizetype before = 1; before < c.sequence.size(); ++before) {
            const QByteArray bytes = QByteArray(kSeam - before, 'a') + c.sequence + "end";
            EXPECT_EQ(decodeUtf8(bytes), QString(kSeam - before, QLatin1Char('a')) + c.out + QStringLiteral("end"))
                << c.sequence.toHex(' ').constData() << " " << before;
        }
    }
}

} // namespace
