#include "components/BoxBlur.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tevilo {

namespace {

// Dividing by the box width in the inner loop is the slowest step of the
// blur; a 24-bit reciprocal gives the same rounded result for every sum a
// box of up to a few thousand pixels can hold.
struct Reciprocal
{
    explicit Reciprocal(int width)
        : factor((std::uint64_t(1) << 24) / std::uint64_t(width))
        , correction(std::uint64_t(1) << 23)
    {
        // Round the reciprocal so that width * c comes back as c exactly.
        const std::uint64_t exact = (std::uint64_t(1) << 24);
        if (exact - factor * std::uint64_t(width) > std::uint64_t(width) / 2)
            ++factor;
    }
    std::uint32_t operator()(std::uint32_t sum) const
    {
        return std::uint32_t((std::uint64_t(sum) * factor + correction) >> 24);
    }
    std::uint64_t factor;
    std::uint64_t correction;
};

inline std::uint32_t channel(std::uint32_t px, int c) { return (px >> (8 * c)) & 0xFFu; }

// The four channels of a pixel, summed in a box, back into one pixel.
inline std::uint32_t pack(const std::uint32_t* sum, const Reciprocal& div)
{
    return div(sum[0]) | (div(sum[1]) << 8) | (div(sum[2]) << 16) | (div(sum[3]) << 24);
}

// One horizontal box pass over every row; beyond the ends the edge pixel
// repeats, so a flat image stays exactly flat.
void boxRows(QImage& img, int radius)
{
    const int w = img.width();
    const int h = img.height();
    const int width = 2 * radius + 1;
    const Reciprocal div(width);
    std::vector<std::uint32_t> line(std::size_t(w), 0);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(img.scanLine(y));
        std::copy(row, row + w, line.begin());
        std::uint32_t sum[4] = {0, 0, 0, 0};
        for (int c = 0; c < 4; ++c) {
            sum[c] = std::uint32_t(radius + 1) * channel(line[0], c);
            for (int i = 1; i <= radius; ++i)
                sum[c] += channel(line[std::size_t(std::min(i, w - 1))], c);
        }
        for (int x = 0; x < w; ++x) {
            row[x] = pack(sum, div);
            const std::uint32_t in = line[std::size_t(std::min(x + radius + 1, w - 1))];
            const std::uint32_t out = line[std::size_t(std::max(x - radius, 0))];
            for (int c = 0; c < 4; ++c)
                sum[c] = sum[c] + channel(in, c) - channel(out, c);
        }
    }
}

// The vertical pass walks rows, not columns, keeping one running sum per
// column so that memory is read in order.
void boxColumns(QImage& img, int radius)
{
    const int w = img.width();
    const int h = img.height();
    const int width = 2 * radius + 1;
    const Reciprocal div(width);
    // Rows are overwritten in order, so the rows still to be read as they
    // were are those from y - radius on: each is kept in a ring of
    // radius + 1 rows just before it is overwritten. (A copy of the whole
    // image would come in pages the system hands out anew, which costs more
    // than the pass itself.)
    const int ringRows = std::min(radius + 1, h);
    std::vector<std::uint32_t> ring(std::size_t(ringRows) * std::size_t(w));
    int current = -1; // the row being written
    auto srcRow = [&](int y) -> const std::uint32_t* {
        y = std::clamp(y, 0, h - 1);
        if (y <= current)
            return ring.data() + std::size_t(y % ringRows) * std::size_t(w);
        return reinterpret_cast<const std::uint32_t*>(img.constScanLine(y));
    };
    auto keep = [&](int y) {
        current = y;
        std::copy_n(reinterpret_cast<const std::uint32_t*>(img.constScanLine(y)), w,
                    ring.data() + std::size_t(y % ringRows) * std::size_t(w));
    };
    std::vector<std::uint32_t> sums(std::size_t(w) * 4, 0);
    for (int x = 0; x < w; ++x) {
        for (int c = 0; c < 4; ++c)
            sums[std::size_t(x) * 4 + std::size_t(c)] = std::uint32_t(radius + 1) * channel(srcRow(0)[x], c);
    }
    for (int i = 1; i <= radius; ++i) {
        const std::uint32_t* r = srcRow(i);
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c)
                sums[std::size_t(x) * 4 + std::size_t(c)] += channel(r[x], c);
    }
    for (int y = 0; y < h; ++y) {
        keep(y);
        auto* row = reinterpret_cast<std::uint32_t*>(img.scanLine(y));
        const std::uint32_t* in = srcRow(y + radius + 1);
        const std::uint32_t* out = srcRow(y - radius);
        for (int x = 0; x < w; ++x) {
            std::uint32_t* s = &sums[std::size_t(x) * 4];
            row[x] = pack(s, div);
            for (int c = 0; c < 4; ++c)
                s[c] = s[c] + channel(in[x], c) - channel(out[x], c);
        }
    }
}

// Averages f x f blocks; the blocks at the right and bottom edge may be cut
// short and average only the pixels they have.
void shrinkInto(const QImage& src, int f, QImage& out)
{
    const int w = src.width();
    const int h = src.height();
    const int sw = (w + f - 1) / f;
    const int sh = (h + f - 1) / f;
    std::vector<std::uint32_t> sums(std::size_t(sw) * 4);
    for (int sy = 0; sy < sh; ++sy) {
        std::fill(sums.begin(), sums.end(), 0u);
        const int y0 = sy * f;
        const int y1 = std::min(y0 + f, h);
        for (int y = y0; y < y1; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(src.constScanLine(y));
            for (int sx = 0, x = 0; sx < sw; ++sx) {
                std::uint32_t* s = &sums[std::size_t(sx) * 4];
                for (const int end = std::min(x + f, w); x < end; ++x)
                    for (int c = 0; c < 4; ++c)
                        s[c] += channel(row[x], c);
            }
        }
        auto* dst = reinterpret_cast<std::uint32_t*>(out.scanLine(sy));
        const Reciprocal whole(f * (y1 - y0));
        for (int sx = 0; sx < sw; ++sx) {
            const int n = (std::min(sx * f + f, w) - sx * f) * (y1 - y0);
            dst[sx] = pack(&sums[std::size_t(sx) * 4], n == f * (y1 - y0) ? whole : Reciprocal(n));
        }
    }
}

// Blends two premultiplied pixels two channels at a time; t is 0..256.
inline std::uint32_t lerp(std::uint32_t p, std::uint32_t q, std::uint32_t t)
{
    const std::uint32_t s = 256 - t;
    const std::uint32_t rb = (((p & 0x00FF00FFu) * s + (q & 0x00FF00FFu) * t) >> 8) & 0x00FF00FFu;
    const std::uint32_t ag = (((p >> 8) & 0x00FF00FFu) * s + ((q >> 8) & 0x00FF00FFu) * t) & 0xFF00FF00u;
    return rb | ag;
}

struct Tap
{
    int i0;
    int i1;
    std::uint32_t t;
};

// The bilinear tap that puts a large pixel's centre where it lay in the
// small image, so the enlarged blur does not drift by half a block.
Tap tap(int large, int small, int f)
{
    const double pos = std::clamp((large + 0.5) / f - 0.5, 0.0, double(small - 1));
    const int i0 = int(pos);
    const int i1 = std::min(i0 + 1, small - 1);
    return {i0, i1, std::uint32_t(std::lround((pos - i0) * 256.0))};
}

// Writes the part of the enlarged image that starts at `from` (in large
// pixels) into `into` of dst. Output rows blend two widened small rows; the
// rows go down in order, so two widened rows at a time suffice.
void enlargePartInto(const QImage& small, int f, QPoint from, QImage& dst, const QRect& into)
{
    const int w = into.width();
    const int h = into.height();
    std::vector<Tap> xs(std::size_t(w), Tap{0, 0, 0});
    for (int x = 0; x < w; ++x)
        xs[std::size_t(x)] = tap(from.x() + x, small.width(), f);
    std::uint32_t* rows[2] = {nullptr, nullptr};
    std::vector<std::uint32_t> buffer(std::size_t(w) * 2);
    int held[2] = {-1, -1};
    int next = 0;
    const auto widened = [&](int sy) -> const std::uint32_t* {
        for (int k = 0; k < 2; ++k)
            if (held[k] == sy)
                return rows[k];
        const int k = next;
        next ^= 1;
        rows[k] = &buffer[std::size_t(k) * std::size_t(w)];
        held[k] = sy;
        const auto* row = reinterpret_cast<const std::uint32_t*>(small.constScanLine(sy));
        for (int x = 0; x < w; ++x)
            rows[k][x] = lerp(row[xs[std::size_t(x)].i0], row[xs[std::size_t(x)].i1], xs[std::size_t(x)].t);
        return rows[k];
    };
    for (int y = 0; y < h; ++y) {
        const Tap ty = tap(from.y() + y, small.height(), f);
        const std::uint32_t* a = widened(ty.i0);
        const std::uint32_t* b = widened(ty.i1);
        auto* out = reinterpret_cast<std::uint32_t*>(dst.scanLine(into.top() + y)) + into.left();
        for (int x = 0; x < w; ++x)
            out[x] = lerp(a[x], b[x], ty.t);
    }
}

} // namespace

std::array<int, 3> BoxBlur::boxSizes(double sigma)
{
    constexpr int n = 3;
    const double ideal = std::sqrt(12.0 * sigma * sigma / n + 1.0);
    int wl = int(std::floor(ideal));
    if (wl % 2 == 0)
        --wl;
    wl = std::max(wl, 1);
    const int wu = wl + 2;
    const double mIdeal = (12.0 * sigma * sigma - n * wl * wl - 4.0 * n * wl - 3.0 * n) / (-4.0 * wl - 4.0);
    const int m = std::clamp(int(std::lround(mIdeal)), 0, n);
    std::array<int, 3> sizes{};
    for (int i = 0; i < n; ++i)
        sizes[std::size_t(i)] = i < m ? wl : wu;
    return sizes;
}

int BoxBlur::downscaleFactor(double sigma)
{
    // Below a few pixels the blur keeps detail that a smaller copy would lose;
    // above, the copy keeps about three of its pixels to a sigma, so that the
    // bilinear enlargement stays smooth.
    if (sigma < 3.0)
        return 1;
    return std::clamp(int(sigma / 3.0), 2, 16);
}

void BoxBlur::blurInPlace(QImage& image, double sigma)
{
    if (image.isNull() || image.width() == 0 || image.height() == 0 || !(sigma >= 1.0 / 3.0))
        return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const auto sizes = boxSizes(sigma);
    for (int s : sizes)
        if (s > 1)
            boxRows(image, (s - 1) / 2);
    for (int s : sizes)
        if (s > 1)
            boxColumns(image, (s - 1) / 2);
}

QImage BoxBlur::blur(const QImage& image, double sigma)
{
    QImage src = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (src.isNull() || src.width() == 0 || src.height() == 0 || !(sigma >= 1.0 / 3.0))
        return src;
    const int f = downscaleFactor(sigma);
    if (f == 1) {
        src.detach();
        blurInPlace(src, sigma);
        return src;
    }
    QImage out(src.size(), QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(src.devicePixelRatio());
    blurInto(src, sigma, out);
    return out;
}

void BoxBlur::blurInto(const QImage& image, double sigma, QImage& out)
{
    if (image.isNull() || image.width() == 0 || image.height() == 0)
        return;
    const QSize small = smallSize(image.size(), sigma);
    if (small == image.size()) {
        blurSmallInto(image, sigma, out);
        return;
    }
    QImage kept(small, QImage::Format_ARGB32_Premultiplied);
    blurSmallInto(image, sigma, kept);
    enlargePart(kept, sigma, QPoint(0, 0), out, out.rect());
}

int BoxBlur::smallFactor(double sigma)
{
    return sigma >= 1.0 / 3.0 ? downscaleFactor(sigma) : 1;
}

QSize BoxBlur::smallSize(QSize size, double sigma)
{
    const int f = smallFactor(sigma);
    return {(size.width() + f - 1) / f, (size.height() + f - 1) / f};
}

void BoxBlur::blurSmallInto(const QImage& image, double sigma, QImage& small)
{
    const QImage src = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (src.isNull() || src.width() == 0 || src.height() == 0)
        return;
    const int f = smallFactor(sigma);
    if (f == 1) {
        for (int y = 0; y < src.height(); ++y)
            std::copy_n(src.constScanLine(y), std::size_t(src.width()) * 4, small.scanLine(y));
        blurInPlace(small, sigma);
        return;
    }
    shrinkInto(src, f, small);
    // Averaging f x f blocks and enlarging bilinearly blur too, by a
    // variance of f*f/12 and f*f/6: the small blur makes up the rest.
    const double rest = std::sqrt(std::max(sigma * sigma - f * f / 4.0, sigma * sigma / 4.0)) / f;
    blurInPlace(small, rest);
}

void BoxBlur::enlargePart(const QImage& small, double sigma, QPoint from, QImage& out, const QRect& into)
{
    if (small.isNull() || into.isEmpty())
        return;
    const int f = smallFactor(sigma);
    if (f == 1) {
        for (int y = 0; y < into.height(); ++y)
            std::copy_n(small.constScanLine(from.y() + y) + std::size_t(from.x()) * 4, std::size_t(into.width()) * 4,
                        out.scanLine(into.top() + y) + std::size_t(into.left()) * 4);
        return;
    }
    enlargePartInto(small, f, from, out, into);
}

} // namespace tevilo
