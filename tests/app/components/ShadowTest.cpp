#include "components/BoxBlur.h"
#include "components/Shadow.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

using namespace tevilo;

namespace {

// The shadow as it is defined: the grown shape filled and blurred whole.
QImage blurredWhole(const QRectF& rect, double radius, double blur, QColor colour, double spread, QSize canvas, qreal dpr)
{
    QImage shape(canvas * dpr, QImage::Format_ARGB32_Premultiplied);
    shape.setDevicePixelRatio(dpr);
    shape.fill(Qt::transparent);
    QPainter p(&shape);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const double r = std::max(0.0, radius + spread);
    p.drawRoundedRect(rect.adjusted(-spread, -spread, spread, spread), r, r);
    p.end();
    return BoxBlur::blur(shape, blur / 2.0 * dpr);
}

int largestDifference(const QImage& a, const QImage& b)
{
    int most = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            most = std::max({most, std::abs(qAlpha(p) - qAlpha(q)), std::abs(qRed(p) - qRed(q))});
        }
    }
    return most;
}

} // namespace

// A long shadow is drawn from a small image with its middle stretched; it
// must look as the whole shape blurred does, at any pixel ratio, for a tall
// panel edge, a wide one and one too small to stretch. (The blur's own grid
// puts a few levels between two blurs of one shape at different places.)
TEST(BoxShadow, AStretchedShadowLooksAsTheWholeShapeBlurred)
{
    const QColor colour = QColor::fromRgba(0x80000000);
    const struct {
        const char* name;
        QRectF rect;
        double radius;
    } cases[] = {
        {"tall side panel", QRectF(60, 40, 120, 700), 0.0},
        {"wide and rounded", QRectF(40, 60, 600, 90), 16.0},
        {"too small to stretch", QRectF(50, 50, 30, 30), 6.0},
    };
    for (const auto& c : cases) {
        for (const qreal dpr : {1.0, 2.0}) {
            const QSize canvas(int(c.rect.right()) + 60, int(c.rect.bottom()) + 60);
            QImage drawn(canvas * dpr, QImage::Format_ARGB32_Premultiplied);
            drawn.setDevicePixelRatio(dpr);
            drawn.fill(Qt::transparent);
            BoxShadow shadow(c.radius, 20.0, colour, 5.0);
            QPainter p(&drawn);
            shadow.paint(p, c.rect);
            p.end();
            const QImage whole = blurredWhole(c.rect, c.radius, 20.0, colour, 5.0, canvas, dpr);
            EXPECT_LE(largestDifference(drawn, whole), 4) << c.name << " at " << dpr;
        }
    }
}
