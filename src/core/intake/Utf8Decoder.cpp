#include "intake/Utf8Decoder.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tevilo {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

inline bool isContinuation(uchar b) noexcept
{
    return (b & 0xC0) == 0x80;
}

// Copies the ASCII run at the front of [src, end) and returns how many bytes
// it took; most text is ASCII, so this carries the throughput.
inline qsizetype copyAscii(const uchar* src, const uchar* end, char16_t* dst) noexcept
{
    const uchar* p = src;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    // Sixteen bytes at a time, widened whole even when a byte of them is not
    // ASCII: the output never runs ahead of the input (a byte yields at most
    // one unit), so the units past the run fall within the output and are
    // written over next.
    while (end - p >= 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_unpacklo_epi8(chunk, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 8), _mm_unpackhi_epi8(chunk, zero));
        if (const int high = _mm_movemask_epi8(chunk); high != 0) {
            const int run = __builtin_ctz(unsigned(high));
            return p + run - src;
        }
        p += 16;
        dst += 16;
    }
#endif
    while (p < end && *p < 0x80)
        *dst++ = *p++;
    return p - src;
}

} // namespace

QString decodeUtf8(QByteArrayView bytes, const StopFlag* stop)
{
    const uchar* p = reinterpret_cast<const uchar*>(bytes.data());
    const uchar* const end = p + bytes.size();
    if (end - p >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF)
        p += 3;

    // Every byte yields at most one UTF-16 unit (a four-byte sequence yields
    // two), so the input length bounds the output.
    QString out(end - p, Qt::Uninitialized);
    char16_t* const begin = reinterpret_cast<char16_t*>(out.data());
    char16_t* dst = begin;

    // In stretches, with a look at `stop` before each. A sequence may run
    // past a stretch's end: only where sequences start is bounded by it.
    constexpr qsizetype kStretch = 1 << 16;
    while (p < end) {
        if (stopRequested(stop))
            return QString();
        const uchar* const stretchEnd = end - p > kStretch ? p + kStretch : end;
        while (p < stretchEnd) {
            const uchar b0 = *p;
            if (b0 < 0x80) {
                const qsizetype n = copyAscii(p, stretchEnd, dst);
                p += n;
                dst += n;
                continue;
            }
            const qsizetype left = end - p;
            if (b0 >= 0xC2 && b0 <= 0xDF) {
                if (left >= 2 && isContinuation(p[1])) {
                    *dst++ = char16_t(((b0 & 0x1F) << 6) | (p[1] & 0x3F));
                    p += 2;
                } else {
                    *dst++ = kReplacement;
                    p += 1;
                }
                continue;
            }
            if (b0 >= 0xE0 && b0 <= 0xEF) {
                // The second byte's range shuts out overlong forms (E0) and
                // surrogates (ED).
                const uchar lo = b0 == 0xE0 ? 0xA0 : 0x80;
                const uchar hi = b0 == 0xED ? 0x9F : 0xBF;
                if (left < 2 || p[1] < lo || p[1] > hi) {
                    *dst++ = kReplacement;
                    p += 1;
                } else if (left < 3 || !isContinuation(p[2])) {
                    *dst++ = kReplacement;
                    p += 2;
                } else {
                    *dst++ = char16_t(((b0 & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F));
                    p += 3;
                }
                continue;
            }
            if (b0 >= 0xF0 && b0 <= 0xF4) {
                // F0 must not be overlong, F4 must stay at or below U+10FFFF.
                const uchar lo = b0 == 0xF0 ? 0x90 : 0x80;
                const uchar hi = b0 == 0xF4 ? 0x8F : 0xBF;
                if (left < 2 || p[1] < lo || p[1] > hi) {
                    *dst++ = kReplacement;
                    p += 1;
                } else if (left < 3 || !isContinuation(p[2])) {
                    *dst++ = kReplacement;
                    p += 2;
                } else if (left < 4 || !isContinuation(p[3])) {
                    *dst++ = kReplacement;
                    p += 3;
                } else {
                    const char32_t cp = (char32_t(b0 & 0x07) << 18) | (char32_t(p[1] & 0x3F) << 12)
                        | (char32_t(p[2] & 0x3F) << 6) | char32_t(p[3] & 0x3F);
                    *dst++ = char16_t(0xD800 + ((cp - 0x10000) >> 10));
                    *dst++ = char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
                    p += 4;
                }
                continue;
            }
            // A stray continuation byte, C0, C1 or F5 and up: never a lead.
            *dst++ = kReplacement;
            p += 1;
        }
    }
    out.truncate(dst - begin);
    return out;
}

} // namespace tevilo
