#pragma once

#include <QImage>
#include <array>

namespace tevilo {

// A fast stand-in for a Gaussian blur: three box blurs in a row converge on a
// Gaussian closely enough that the eye cannot tell, and each pass costs the
// same whatever the radius. Large blurs run on a downscaled copy, since a
// wide blur throws the fine detail away anyway.
class BoxBlur
{
public:
    // The three box widths (odd, in pixels) whose succession approximates a
    // Gaussian of the given standard deviation.
    static std::array<int, 3> boxSizes(double sigma);

    // How much blur() shrinks the image before blurring at this sigma: 1 for
    // small blurs, then 2 and up, about a third of sigma.
    static int downscaleFactor(double sigma);

    // Blurs a copy of the image with a Gaussian of the standard deviation
    // sigma (in the image's own pixels), treating the pixels beyond the edge
    // as copies of the edge. The result is ARGB32_Premultiplied, of the same
    // size and device pixel ratio; an empty image or a sigma below a third
    // of a pixel comes back unchanged.
    static QImage blur(const QImage& image, double sigma);

    // blur() into an image the caller gives, ARGB32_Premultiplied and of the
    // image's size, such as one laid over memory the caller keeps for reuse.
    static void blurInto(const QImage& image, double sigma, QImage& out);

    // The blur in two halves, for callers that keep the blurred image small
    // and enlarge only the part they show: blurSmallInto() shrinks the image
    // by smallFactor() and blurs it there, into `small`, an
    // ARGB32_Premultiplied image of smallSize(); enlargePart() then writes
    // the full-size blur's pixels from `from` on (in full-size pixels, inside
    // the image that was blurred) into the rectangle `into` of `out`. The
    // pixels are exactly those of blur(). At factor 1 `small` is the whole
    // blur at full size.
    static int smallFactor(double sigma);
    static QSize smallSize(QSize size, double sigma);
    static void blurSmallInto(const QImage& image, double sigma, QImage& small);
    static void enlargePart(const QImage& small, double sigma, QPoint from, QImage& out, const QRect& into);

    // The blur without the downscale, for callers that already work small.
    static void blurInPlace(QImage& image, double sigma);
};

} // namespace tevilo
