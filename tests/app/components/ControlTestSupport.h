#pragma once

#include "components/Animations.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace tevilo::testing {

// Controls are drawn on the dark glass; a black parent gives their pixels a
// known ground.
class BlackHost : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::black); }
};

// Fades and slides end at once, so a test sees each end state right away.
class NoAnimations : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _was = Animations::enabled();
        Animations::setEnabled(false);
    }
    void TearDown() override { Animations::setEnabled(_was); }

private:
    bool _was = true;
};

inline bool near(QRgb a, QColor b, int tolerance = 24)
{
    return std::abs(qRed(a) - b.red()) <= tolerance && std::abs(qGreen(a) - b.green()) <= tolerance
        && std::abs(qBlue(a) - b.blue()) <= tolerance;
}

// A pixel of `color` drawn over black, antialiased or not: a scaled copy of it.
inline bool tintOf(QRgb a, QColor color, int tolerance = 14)
{
    const int peak = std::max({color.red(), color.green(), color.blue()});
    const int got = std::max({qRed(a), qGreen(a), qBlue(a)});
    if (peak == 0 || got < 60)
        return false;
    const double s = double(got) / peak;
    return std::abs(qRed(a) - color.red() * s) <= tolerance && std::abs(qGreen(a) - color.green() * s) <= tolerance
        && std::abs(qBlue(a) - color.blue() * s) <= tolerance;
}

// How many pixels of `rect` in `image` satisfy `test`.
inline int countPixels(const QImage& image, QRect rect, const std::function<bool(QRgb)>& test)
{
    rect = rect.intersected(image.rect());
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

} // namespace tevilo::testing
