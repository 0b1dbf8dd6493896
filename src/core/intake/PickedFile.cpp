/*
 * Converts file names between the system's bytes and QString without losing a byte, and describes
 * a picked file. pathFromSystem() stores each undecodable byte as a lone low surrogate and
 * systemPath() turns it back, so paths built here must go through systemPath() before a system
 * call.
 */
#include "intake/PickedFile.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <sys/stat.h>

namespace tevilo {

namespace {

constexpr char16_t kFirstKeptByte = 0xDC80; // U+DC80 + 0x80
constexpr char16_t kLastKeptByte = 0xDCFF;  // U+DC80 + 0xFF

// The length of the valid UTF-8 sequence at the start of `s`, or 0 when it
// does not start with one (overlong forms, surrogates and code points past
// U+10FFFF are not valid).
qsizetype validSequenceLength(const uchar* s, qsizetype n)
{
    // Reads `s[0]` unchecked, so `n` must be at least 1.
    const uchar b = s[0];
    if (b < 0x80)
        return 1;
    qsizetype length = 0;
    // Narrowed for four lead bytes: E0 80 80 is overlong and fails because 0x80 is below 0xA0.
    uchar low = 0x80, high = 0xBF; // the range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        if (b == 0xE0)
            low = 0xA0;
        else if (b == 0xED)
            high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        if (b == 0xF0)
            low = 0x90;
        else if (b == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // The length test comes first, so a sequence cut off at the end is never read past `n`.
    if (n < length || s[1] < low || s[1] > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i)
        if (s[i] < 0x80 || s[i] > 0xBF)
            return 0;
    return length;
}

bool isKeptByte(char16_t c)
{
    return c >= kFirstKeptByte && c <= kLastKeptByte;
}

} // namespace

QString pathFromSystem(QByteArrayView bytes)
{
    const QByteArray whole = bytes.toByteArray();
    const QString decoded = QFile::decodeName(whole);
    // The round trip proves that nothing was lost.
    if (QFile::encodeName(decoded) == whole)
        return decoded;
    // Some bytes would be lost: decode the valid runs and keep the rest.
    const auto* s = reinterpret_cast<const uchar*>(bytes.data());
    const qsizetype n = bytes.size();
    QString path;
    path.reserve(n);
    qsizetype runStart = 0;
    qsizetype i = 0;
    while (i < n) {
        const qsizetype length = validSequenceLength(s + i, n - i);
        if (length > 0) {
            i += length;
            continue;
        }
        // Flushes the valid run before the bad byte. For "caf", E9, ".txt" this adds "caf", then
        // 0xDC00 + 0xE9 = U+DCE9, and the next run starts at 4.
        path += QFile::decodeName(whole.sliced(runStart, i - runStart));
        path += QChar(char16_t(0xDC00 + s[i]));
        runStart = ++i;
    }
    path += QFile::decodeName(whole.sliced(runStart, n - runStart));
    return path;
}

QByteArray systemPath(const QString& path)
{
    QByteArray bytes;
    qsizetype runStart = 0;
    const qsizetype n = path.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = path.at(i).unicode();
        // A proper pair is skipped whole, so its low half is not mistaken for a kept byte.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(path.at(i + 1).unicode())) {
            ++i; // a character beyond the BMP, whole
            continue;
        }
        if (!isKeptByte(c))
            continue;
        bytes += QFile::encodeName(path.sliced(runStart, i - runStart));
        bytes += char(c - 0xDC00);
        runStart = i + 1;
    }
    // Still 0 only when no kept byte was found, as each one moves it to at least 1.
    if (runStart == 0)
        return QFile::encodeName(path);
    bytes += QFile::encodeName(path.sliced(runStart));
    return bytes;
}

QString pathOfLocalUrl(const QUrl& url)
{
    if (!url.isLocalFile())
        return QString();
    // The fully encoded path is plain ASCII, so toLatin1() loses nothing.
    return pathFromSystem(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

PickedFile PickedFile::at(const QString& path)
{
    PickedFile file;
    file.path = QDir::isAbsolutePath(path) ? path : QDir::currentPath() + QLatin1Char('/') + path;
    // The path is absolute by now, so a slash is found.
    file.name = file.path.sliced(file.path.lastIndexOf(QLatin1Char('/')) + 1);
    struct stat info {};
    if (::stat(systemPath(file.path).constData(), &info) == 0)
        file.size = qint64(info.st_size);
    return file;
}

} // namespace tevilo
