#include "intake/TextDecoder.h"

#include "intake/Utf8Decoder.h"

#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <iconv.h>
#include <uchardet/uchardet.h>

namespace tevilo {

namespace {

const QByteArray kUtf8 = QByteArrayLiteral("UTF-8");

// What a look over the bytes as UTF-8 found: where the first byte past
// ASCII lies (-1 for none), and whether the bytes are UTF-8, damaged or not.
struct Utf8Look
{
    qsizetype firstHigh = -1;
    bool isUtf8 = false;
};

inline bool isContinuation(uchar b) noexcept
{
    return (b & 0xC0) == 0x80;
}

// How many bytes the sequence at p takes when it is well-formed (a positive
// length), or how many bytes its damaged part takes (a negative one), as the
// UTF-8 decoder counts them: each maximal ill-formed subpart is one spot.
inline int sequenceAt(const uchar* p, const uchar* end) noexcept
{
    const uchar b0 = *p;
    const qsizetype left = end - p;
    if (b0 >= 0xC2 && b0 <= 0xDF)
        return left >= 2 && isContinuation(p[1]) ? 2 : -1;
    int length = 0;
    uchar lo = 0x80;
    uchar hi = 0xBF;
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        lo = b0 == 0xE0 ? 0xA0 : 0x80;
        hi = b0 == 0xED ? 0x9F : 0xBF;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        lo = b0 == 0xF0 ? 0x90 : 0x80;
        hi = b0 == 0xF4 ? 0x8F : 0xBF;
    } else {
        return -1;
    }
    if (left < 2 || p[1] < lo || p[1] > hi)
        return -1;
    for (int k = 2; k < length; ++k)
        if (left <= k || !isContinuation(p[k]))
            return -k;
    return length;
}

// Reads the bytes as UTF-8, counting valid multi-byte sequences and damaged
// spots. A text of another encoding shows itself early, its damage soon
// outnumbering the sequences that are valid by chance: the look ends once
// there are 64 damaged spots and more of them than valid sequences.
Utf8Look lookAsUtf8(QByteArrayView bytes)
{
    const uchar* const begin = reinterpret_cast<const uchar*>(bytes.data());
    const uchar* const end = begin + bytes.size();
    const uchar* p = begin;
    Utf8Look look;
    qsizetype valid = 0;
    qsizetype damaged = 0;
    while (p < end) {
        // Eight ASCII bytes at a time: most text is mostly ASCII.
        while (end - p >= 8) {
            quint64 word;
            std::memcpy(&word, p, 8);
            if (word & 0x8080808080808080ull)
                break;
            p += 8;
        }
        while (p < end && *p < 0x80)
            ++p;
        if (p == end)
            break;
        if (look.firstHigh < 0)
            look.firstHigh = p - begin;
        const int n = sequenceAt(p, end);
        if (n > 0) {
            ++valid;
            p += n;
        } else {
            ++damaged;
            p -= n;
            if (damaged >= 64 && damaged > valid)
                return look;
        }
    }
    look.isUtf8 = damaged == 0 || valid >= damaged;
    return look;
}

// The encoding uchardet names for the bytes, or an empty name. It is shown
// the bytes from a little before the first one past ASCII (all before it
// tell it nothing), at most 256 KiB of them: that is plenty for it to be
// sure, and a text of a single-byte encoding, of which it is never quite
// sure, is not read through to its end.
QByteArray detectedEncoding(QByteArrayView bytes, qsizetype firstHigh)
{
    constexpr qsizetype kLead = 1024;
    constexpr qsizetype kBudget = 256 * 1024;
    const qsizetype from = std::max<qsizetype>(0, firstHigh - kLead);
    const QByteArrayView shown = bytes.sliced(from, std::min(bytes.size() - from, kBudget));
    uchardet_t detector = uchardet_new();
    if (!detector)
        return QByteArray();
    QByteArray name;
    if (uchardet_handle_data(detector, shown.data(), size_t(shown.size())) == 0) {
        uchardet_data_end(detector);
        name = QByteArray(uchardet_get_charset(detector)).toUpper();
    }
    uchardet_delete(detector);
    return name;
}

// The encoding to decode in, for what the detector named: the name iconv
// knows, widened where the detector's answer has a superset (the vendors'
// extensions of the East Asian encodings, Windows' code pages of the ISO
// ones), so that no character the file holds is lost.
QByteArray decodingEncoding(const QByteArray& detected, QByteArrayView bytes)
{
    if (detected.isEmpty() || detected == "ASCII" || detected == "UTF-8")
        return kUtf8;
    if (detected == "SHIFT_JIS")
        return QByteArrayLiteral("WINDOWS-31J");
    if (detected == "EUC-JP")
        return QByteArrayLiteral("EUC-JP-MS");
    if (detected == "GB2312" || detected == "GBK" || detected == "GB18030")
        return QByteArrayLiteral("GB18030");
    if (detected == "EUC-KR" || detected == "UHC")
        return QByteArrayLiteral("CP949");
    if (detected == "TIS-620" || detected == "ISO-8859-11")
        return QByteArrayLiteral("CP874");
    if (detected == "ISO-8859-9")
        return QByteArrayLiteral("CP1254");
    if (detected == "ISO-8859-1") {
        // Windows-1252 is Latin-1 with letters and marks in place of its
        // control codes. Latin-9 differs from both in eight places, the
        // euro sign at A4 among them: a text that writes A4 and none of the
        // control codes writes euros, not the sign ¤ no one uses.
        bool controls = false;
        bool currency = false;
        for (const char c : bytes) {
            const auto b = uchar(c);
            controls = controls || (b >= 0x80 && b <= 0x9F);
            currency = currency || b == 0xA4;
        }
        return currency && !controls ? QByteArrayLiteral("ISO-8859-15") : QByteArrayLiteral("WINDOWS-1252");
    }
    return detected;
}

// The bytes decoded from `encoding` by iconv, each byte it cannot decode
// (and an incomplete sequence at the end) as U+FFFD; a null string when
// iconv does not know the encoding.
QString decodedWithIconv(const QByteArray& encoding, QByteArrayView bytes, const StopFlag* stop)
{
    const char* const utf16 = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE";
    const iconv_t cd = ::iconv_open(utf16, encoding.constData());
    if (cd == iconv_t(-1))
        return QString();
    // A byte gives at most one unit in nearly every encoding; the rare
    // sequences that give more grow the room.
    QString out(bytes.size() + 16, Qt::Uninitialized);
    qsizetype written = 0;
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = size_t(bytes.size());
    char* to = nullptr;
    size_t toLeft = 0;
    const auto place = [&] {
        to = reinterpret_cast<char*>(out.data() + written);
        toLeft = size_t(out.size() - written) * 2;
    };
    const auto grow = [&] {
        out.resize(out.size() + out.size() / 2 + 16);
        place();
    };
    place();
    constexpr size_t kStretch = 1 << 16;
    while (inLeft > 0) {
        if (stopRequested(stop)) {
            ::iconv_close(cd);
            return QString();
        }
        const size_t take = std::min(inLeft, kStretch);
        size_t takeLeft = take;
        const size_t done = ::iconv(cd, &in, &takeLeft, &to, &toLeft);
        const int error = errno;
        inLeft -= take - takeLeft;
        written = (to - reinterpret_cast<char*>(out.data())) / 2;
        if (done != size_t(-1))
            continue;
        if (error == E2BIG) {
            grow();
        } else if (error == EINVAL && takeLeft < inLeft && takeLeft < take) {
            // A sequence runs past the stretch: the next stretch starts with it.
        } else if (error == EILSEQ || error == EINVAL) {
            if (toLeft < 2)
                grow();
            out[written++] = QChar::ReplacementCharacter;
            place();
            // An incomplete sequence at the end is one damaged spot; a byte
            // that starts no sequence is one.
            const size_t skip = error == EINVAL ? inLeft : 1;
            in += skip;
            inLeft -= skip;
        } else {
            break;
        }
    }
    // A stateful encoding's last shift back.
    while (::iconv(cd, nullptr, nullptr, &to, &toLeft) == size_t(-1) && errno == E2BIG)
        grow();
    written = (to - reinterpret_cast<char*>(out.data())) / 2;
    ::iconv_close(cd);
    out.truncate(written);
    // Some encodings (UTF-16 with its mark, named as LE or BE) hand the
    // byte-order mark on as a character.
    if (out.startsWith(QChar::ByteOrderMark))
        out.remove(0, 1);
    return out;
}

} // namespace

QByteArray textEncodingOf(QByteArrayView bytes)
{
    const Utf8Look look = lookAsUtf8(bytes);
    if (look.isUtf8)
        return kUtf8;
    return decodingEncoding(detectedEncoding(bytes, look.firstHigh), bytes);
}

QString decodeText(QByteArrayView bytes, const StopFlag* stop)
{
    const QByteArray encoding = textEncodingOf(bytes);
    if (encoding != kUtf8) {
        QString text = decodedWithIconv(encoding, bytes, stop);
        if (!text.isNull() || stopRequested(stop))
            return text;
    }
    return decodeUtf8(bytes, stop);
}

} // namespace tevilo
