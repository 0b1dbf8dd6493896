/*
 * Checks a fast approximation of a Gaussian blur by its measurable properties, without stored
 * reference pictures. The tests cover the box widths, flat and empty images, the spread and
 * position of a sharp edge, valid premultiplied output and format conversion. The last two compare
 * the other ways in, blurring into the caller's memory and enlarging part of a small blur, pixel
 * by pixel with the plain blur. Random images use fixed seeds, so a failure can be repeated.
 */
#include "components/BoxBlur.h"

#include <QColor>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using tevilo::BoxBlur;

namespace {

// The value is written to the pixels as it stands, so the caller must pass a colour already
// multiplied by its alpha.
QImage filled(int w, int h, QRgb premultiplied)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(premultiplied);
    return img;
}

// Where along the middle row the red channel of a black-to-white step first
// reaches a fraction of white, with linear interpolation between pixels.
double crossing(const QImage& img, double fraction)
{
    // With a = 100 at x = 9, b = 150 at x = 10 and a fraction of 0.5, the level is 127.5 and the
    // result 9.55. The condition needs a below the level and b at or above it, so the division is
    // never by zero. The result is -1 if the level is not crossed.
    const int y = img.height() / 2;
    const double level = 255.0 * fraction;
    for (int x = 1; x < img.width(); ++x) {
        const double a = qRed(img.pixel(x - 1, y));
        const double b = qRed(img.pixel(x, y));
        if (a < level && b >= level)
            return (x - 1) + (level - a) / (b - a);
    }
    return -1;
}

} // namespace

TEST(BoxBlur, BoxSizesAddUpToTheGaussianVariance)
{
    for (double sigma : {0.6, 1.0, 2.5, 3.33, 5.0, 10.0, 20.0, 40.0}) {
        const auto sizes = BoxBlur::boxSizes(sigma);
        double variance = 0;
        for (int w : sizes) {
            EXPECT_EQ(w % 2, 1) << sigma;
            // A box of odd width w has variance (w * w - 1) / 12, so width 5 gives 2. Blurs in
            // sequence add their variances, and the root of the sum is therefore the sigma
            // reached. Odd widths keep each box centred on its pixel.
            variance += (double(w) * w - 1.0) / 12.0;
        }
        // Widths are whole numbers, so small sigmas get a fixed margin of 0.5; from 10 upwards 5%
        // takes over, which is 2 at sigma 40.
        EXPECT_NEAR(std::sqrt(variance), sigma, std::max(0.5, sigma * 0.05)) << sigma;
    }
}

TEST(BoxBlur, FlatColourStaysExactlyFlatAtEverySizeAndSigma)
{
    const QRgb colours[] = {0xFF336699u, qPremultiply(qRgba(200, 40, 90, 128)), 0x00000000u};
    // Several images are far smaller than the blur, down to one pixel at sigma 200, so nearly
    // everything read there comes from beyond the edge. Any darkening at the border or drift from
    // rounding fails the exact comparison.
    const QSize sizes[] = {{1, 1}, {2, 1}, {1, 7}, {3, 2}, {37, 19}, {201, 83}};
    for (QRgb c : colours) {
        for (QSize s : sizes) {
            for (double sigma : {0.1, 0.5, 1.0, 4.0, 10.0, 20.0, 200.0}) {
                const QImage out = BoxBlur::blur(filled(s.width(), s.height(), c), sigma);
                ASSERT_EQ(out.size(), s);
                for (int y = 0; y < s.height(); ++y)
                    for (int x = 0; x < s.width(); ++x)
                        ASSERT_EQ(out.pixel(x, y), QImage(filled(1, 1, c)).pixel(0, 0))
                            << "size " << s.width() << "x" << s.height() << " sigma " << sigma << " at " << x << "," << y;
            }
        }
    }
}

TEST(BoxBlur, EmptyImagesComeBackEmpty)
{
    EXPECT_TRUE(BoxBlur::blur(QImage(), 10.0).isNull());
    const QImage zero(0, 0, QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(BoxBlur::blur(zero, 10.0).size(), QSize(0, 0));
    QImage inPlace;
    BoxBlur::blurInPlace(inPlace, 5.0);
    EXPECT_TRUE(inPlace.isNull());
}

TEST(BoxBlur, SharpEdgeSpreadsByAboutSigmaAndStaysInPlace)
{
    // The 16 % and 84 % points of a blurred step lie one sigma either side
    // of the edge; the table covers the full-size path and each downscale.
    for (double sigma : {2.0, 5.0, 10.0, 20.0}) {
        // The step is 300 pixels from either side, 15 times the largest sigma, so the handling of
        // the image's edges does not disturb the crossings.
        QImage img = filled(600, 31, 0xFF000000u);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 300; x < img.width(); ++x)
                img.setPixel(x, y, 0xFFFFFFFFu);
        const QImage out = BoxBlur::blur(img, sigma);
        const double lo = crossing(out, 0.1587);
        const double hi = crossing(out, 0.8413);
        const double mid = crossing(out, 0.5);
        // The margin is 15% plus one pixel: at sigma 10 the distance must be 20 give or take 4, at
        // sigma 2 it must be 4 give or take 1.6.
        EXPECT_NEAR(hi - lo, 2 * sigma, 2 * sigma * 0.15 + 1.0) << sigma;
        // The edge lies between pixels 299 and 300.
        EXPECT_NEAR(mid, 299.5, 1.0) << sigma;
    }
}

TEST(BoxBlur, KeepsPremultipliedChannelsWithinAlphaAndDevicePixelRatio)
{
    QImage img(97, 53, QImage::Format_ARGB32_Premultiplied);
    QRandomGenerator rng(7);
    // Random colours are premultiplied first, so the input itself keeps every channel within its
    // alpha.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qPremultiply(rng.generate()));
    img.setDevicePixelRatio(2.0);
    for (double sigma : {1.5, 6.0, 20.0}) {
        const QImage out = BoxBlur::blur(img, sigma);
        EXPECT_EQ(out.devicePixelRatio(), 2.0);
        EXPECT_EQ(out.format(), QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < out.height(); ++y) {
            for (int x = 0; x < out.width(); ++x) {
                // Reads the stored words directly, since a channel larger than its alpha is not a
                // valid premultiplied colour.
                const QRgb p = reinterpret_cast<const QRgb*>(out.constScanLine(y))[x];
                ASSERT_LE(qRed(p), qAlpha(p));
                ASSERT_LE(qGreen(p), qAlpha(p));
                ASSERT_LE(qBlue(p), qAlpha(p));
            }
        }
    }
}

TEST(BoxBlur, ConvertsOtherFormats)
{
    QImage rgb(20, 10, QImage::Format_RGB32);
    rgb.fill(QColor(10, 20, 30));
    const QImage out = BoxBlur::blur(rgb, 4.0);
    EXPECT_EQ(out.format(), QImage::Format_ARGB32_Premultiplied);
    // The source has no alpha channel, so the result must be fully opaque, as qRgb makes it.
    EXPECT_EQ(out.pixel(5, 5), qRgb(10, 20, 30));
}

TEST(BoxBlur, BlurIntoCallersMemoryMatchesBlur)
{
    QImage img(151, 67, QImage::Format_ARGB32_Premultiplied);
    QRandomGenerator rng(11);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qPremultiply(rng.generate()));
    // Filled with a pattern, so a pixel the first blur left unwritten would show up in the
    // comparison.
    std::vector<uchar> memory(std::size_t(img.width()) * std::size_t(img.height()) * 4, 0xAB);
    for (double sigma : {0.2, 1.5, 10.0, 20.0}) {
        // The image only wraps the vector's memory, at four bytes a pixel with no padding between
        // rows; the vector has to outlive it.
        QImage out(memory.data(), img.width(), img.height(), img.width() * 4, QImage::Format_ARGB32_Premultiplied);
        BoxBlur::blurInto(img, sigma, out);
        // An unchanged address shows that the blur wrote into the caller's memory and did not swap
        // in a new buffer.
        EXPECT_EQ(out.constBits(), memory.data()) << sigma;
        EXPECT_EQ(out, BoxBlur::blur(img, sigma)) << sigma;
    }
}

// A caller that keeps the blur small enlarges only the part it shows: any
// part, at any offset and across the clamped edges, is the same pixels as
// that part of the whole blur.
TEST(BoxBlur, EnlargedPartsOfTheSmallBlurMatchTheWholeBlur)
{
    QImage img(151, 67, QImage::Format_ARGB32_Premultiplied);
    QRandomGenerator rng(7);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qPremultiply(rng.generate()));
    // The whole image, the first pixel, an inner block, a block that ends exactly at the right and
    // bottom edges (100 + 51 = 151, 40 + 27 = 67), and the last pixel.
    const QRect parts[] = {img.rect(), {0, 0, 1, 1}, {13, 7, 40, 30}, {100, 40, 51, 27}, {150, 66, 1, 1}};
    for (double sigma : {0.2, 1.5, 10.0, 20.0, 60.0}) {
        const QImage whole = BoxBlur::blur(img, sigma);
        // The small image must be sized for the same sigma that is then used to fill it and to
        // enlarge from it.
        QImage small(BoxBlur::smallSize(img.size(), sigma), QImage::Format_ARGB32_Premultiplied);
        BoxBlur::blurSmallInto(img, sigma, small);
        for (const QRect& part : parts) {
            // Written at a place of its own in a larger image, which is left
            // alone around it.
            QImage out(part.width() + 6, part.height() + 4, QImage::Format_ARGB32_Premultiplied);
            out.fill(0xFF00FF00u);
            // Leaves a border of 3 pixels left and right and 2 above and below; its first and last
            // pixels are checked for the green fill.
            const QRect into(3, 2, part.width(), part.height());
            BoxBlur::enlargePart(small, sigma, part.topLeft(), out, into);
            EXPECT_EQ(out.copy(into), whole.copy(part)) << sigma << " at " << part.x() << "," << part.y();
            EXPECT_EQ(out.pixel(0, 0), 0xFF00FF00u) << sigma;
            EXPECT_EQ(out.pixel(out.width() - 1, out.height() - 1), 0xFF00FF00u) << sigma;
        }
    }
}
