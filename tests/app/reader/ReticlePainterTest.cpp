/*
 * Checks the marks a ReticlePainter makes without rendering any pixels. record() opens a QPainter
 * on a RecordingDevice, whose LineRecorder engine stores the lines it is handed together with the
 * pen or brush in force. The tests then compare that list, in drawing order, with the expected
 * lines, or take the farthest line from it to check reach(). The repaint rule is tested apart from
 * this, by comparing pairs of painters without drawing.
 */
#include "screens/reader/ReticlePainter.h"

#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tevilo {
namespace {

// One line as the engine received it. The colour is plain ARGB with its alpha not multiplied in,
// so 0x33FF0000 is red at alpha 0.2.
struct DrawnLine
{
    QLineF line;
    QRgb colour;
    double width;
};

// Collects the lines a painter draws, with the pen each was drawn with (or,
// for a one-pixel rectangle, the brush), and counts anything else: the
// guides are lines only.
class LineRecorder : public QPaintEngine
{
public:
    // Claims all features, because QPainter may emulate one that an engine lacks with other
    // primitives, and the recorder would then see those in place of the reticle's own calls.
    LineRecorder()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    // QPainter reports state only when it has changed, and only the parts flagged dirty may be
    // read. The pen and brush are therefore kept here for the draw calls that follow.
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & DirtyPen)
            _pen = state.pen();
        if (state.state() & DirtyBrush)
            _brush = state.brush();
    }
    // Lines given in integers arrive here too: the base class converts them to QLineF and calls
    // this overload.
    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            drawn.push_back({lines[i], _pen.color().rgba(), _pen.widthF()});
    }
    // A filled rectangle one pixel high is a line along its middle.
    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            // Only a rectangle without an outline and exactly 1.0 high counts as a line. One at
            // left 45, top 69.5 and 10 wide is stored as the line from (45, 70) to (55, 70).
            if (rects[i].height() != 1.0 || _pen.style() != Qt::NoPen) {
                ++other;
                continue;
            }
            const double y = rects[i].center().y();
            drawn.push_back({QLineF(rects[i].left(), y, rects[i].right(), y), _brush.color().rgba(), 1.0});
        }
    }
    void drawPath(const QPainterPath&) override { ++other; }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++other; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++other; }

    std::vector<DrawnLine> drawn;
    // Calls that were not lines. A test that wants lines alone expects this to stay 0.
    int other = 0;

private:
    QPen _pen;
    QBrush _brush;
};

// A paint device with no pixels behind it, which exists so that a QPainter can be opened on the
// recorder. It owns the engine, and the painter borrows it.
class RecordingDevice : public QPaintDevice
{
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    // Mutable because paintEngine() is const in QPaintDevice yet must hand out a pointer through
    // which the engine is changed.
    mutable LineRecorder engine;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        // Qt divides this value by the same scale to get the fractional ratio, so it comes out as
        // 1.0 and coordinates are not scaled.
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 1000;
        }
    }
};

std::vector<DrawnLine> record(const ReticlePainter& reticle, QSizeF size, int* other = nullptr)
{
    RecordingDevice device;
    {
        // The inner scope ends the painting before the results are read from the engine.
        QPainter painter(&device);
        reticle.paint(painter, size);
    }
    if (other)
        *other = device.engine.other;
    return device.engine.drawn;
}

void expectLines(const std::vector<DrawnLine>& drawn, const std::vector<DrawnLine>& expected)
{
    // The loop below indexes both lists, so the sizes must agree first. A failure here leaves this
    // helper but not the calling test.
    ASSERT_EQ(drawn.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(drawn[i].line, expected[i].line);
        EXPECT_EQ(drawn[i].colour, expected[i].colour) << std::hex << drawn[i].colour;
        EXPECT_EQ(drawn[i].width, 1.0);
    }
}

TEST(ReticlePainter, WithoutTicksDrawsOnlyTheCentreAndFocusLines)
{
    const QRgb faint = 0x0DFFFFFF; // white at alpha 0.05, as the reader passes it
    // Starts at a value no count can have, so the check for 0 passes only if record() has written
    // to it.
    int other = -1;
    const auto drawn = record(ReticlePainter(QColor::fromRgba(faint), false, 0.5), {800, 600}, &other);
    // The centre line lies at 600 / 2 = 300. The focus line stands at 800 × 0.5 = 400 and reaches
    // 20 above and below the centre.
    expectLines(drawn, {
                           {QLineF(0, 300, 800, 300), faint, 1},
                           {QLineF(400, 280, 400, 320), faint, 1},
                       });
    EXPECT_EQ(other, 0);
}

TEST(ReticlePainter, TicksUseTheColourAtAlphaPointTwoAndReachPastTheArea)
{
    // Half-transparent red: a tick alpha multiplied in would give 0x1A, the
    // replaced alpha gives 0x33. The area is 100 high, so most ticks fall
    // outside it and are drawn all the same. The focus point is at a quarter.
    const QRgb line = 0x80FF0000;
    const QRgb tick = 0x33FF0000;
    const auto drawn = record(ReticlePainter(QColor::fromRgba(line), true, 0.25), {200, 100});
    // Focus x is 200 × 0.25 = 50 and the centre y is 50. The ticks run 5 to either side of the
    // focus, in nine pairs at distances 20, 40 and so on to 180, the lower one of a pair before
    // the upper: 70 then 30, and last 230 then -130.
    expectLines(drawn, {
                           {QLineF(0, 50, 200, 50), line, 1},
                           {QLineF(50, 30, 50, 70), line, 1},
                           {QLineF(45, 70, 55, 70), tick, 1},
                           {QLineF(45, 30, 55, 30), tick, 1},
                           {QLineF(45, 90, 55, 90), tick, 1},
                           {QLineF(45, 10, 55, 10), tick, 1},
                           {QLineF(45, 110, 55, 110), tick, 1},
                           {QLineF(45, -10, 55, -10), tick, 1},
                           {QLineF(45, 130, 55, 130), tick, 1},
                           {QLineF(45, -30, 55, -30), tick, 1},
                           {QLineF(45, 150, 55, 150), tick, 1},
                           {QLineF(45, -50, 55, -50), tick, 1},
                           {QLineF(45, 170, 55, 170), tick, 1},
                           {QLineF(45, -70, 55, -70), tick, 1},
                           {QLineF(45, 190, 55, 190), tick, 1},
                           {QLineF(45, -90, 55, -90), tick, 1},
                           {QLineF(45, 210, 55, 210), tick, 1},
                           {QLineF(45, -110, 55, -110), tick, 1},
                           {QLineF(45, 230, 55, 230), tick, 1},
                           {QLineF(45, -130, 55, -130), tick, 1},
                       });
}

TEST(ReticlePainter, ReachCoversEveryMarkItDrawsAboveAndBelowTheCentre)
{
    // The host repaints the band the painter reports: no mark may lie outside
    // it, and the farthest one lies on its edge.
    for (bool ticks : {false, true}) {
        SCOPED_TRACE(ticks);
        const ReticlePainter reticle(QColor::fromRgba(0x0DFFFFFF), ticks, 0.5);
        double farthest = 0.0;
        for (const DrawnLine& d : record(reticle, {800, 600})) {
            // Both ends are measured from the centre at 600 / 2 = 300. Without ticks the focus
            // line from 280 to 320 makes this 20.
            farthest = std::max({farthest, std::abs(d.line.y1() - 300.0), std::abs(d.line.y2() - 300.0)});
        }
        EXPECT_EQ(reticle.reach(), farthest);
    }
}

TEST(ReticlePainter, RepaintsOnlyWhenAnInputChanged)
{
    // QColor's own == also compares the colour model, so the HSV case below would ask for a
    // repaint if the two colours were compared that way.
    const ReticlePainter previous(QColor(255, 255, 255, 13), true, 0.5);
    const struct
    {
        const char* name;
        ReticlePainter next;
        bool repaint;
    } cases[] = {
        {"same inputs", ReticlePainter(QColor(255, 255, 255, 13), true, 0.5), false},
        // Same ARGB value, held as HSV: equal as a colour.
        {"same colour given another way", ReticlePainter(QColor::fromRgba(0x0DFFFFFF).toHsv(), true, 0.5), false},
        {"colour alpha differs", ReticlePainter(QColor(255, 255, 255, 14), true, 0.5), true},
        {"colour differs", ReticlePainter(QColor(255, 0, 255, 13), true, 0.5), true},
        {"ticks switched off", ReticlePainter(QColor(255, 255, 255, 13), false, 0.5), true},
        {"focus moved", ReticlePainter(QColor(255, 255, 255, 13), true, 0.4), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.next.shouldRepaint(previous), c.repaint);
    }
}

} // namespace
} // namespace tevilo
