/*
 * Drives a real ColorPicker with synthetic clicks and keys, then checks its state, the colours it
 * emits and its layout. Tests build a Fixture, which hosts a picker on black and records
 * colorChanged from the moment setup is done. User input must emit once per pick, while colours
 * pushed through setColor must emit nothing. Much of the checking concerns hue and alpha, which
 * have to outlive picks and pushes that cannot carry them, such as greys.
 */
#include "components/ColorPicker.h"
#include "components/Slider.h"
#include "ControlTestSupport.h"

#include <QLayout>
#include <QSignalSpy>
#include <QTest>

using namespace tevilo;
using namespace tevilo::testing;

namespace {

// The host owns the picker as its parent. Because the spy is declared last it is destroyed first,
// while the picker it watches still exists.
struct Fixture {
    BlackHost host;
    ColorPicker* picker = new ColorPicker(&host);
    std::unique_ptr<QSignalSpy> changed;
    explicit Fixture(QColor start = QColor::fromHsvF(200.0f / 360.0f, 0.2f, 0.3f, 0.5f))
    {
        picker->setColor(start);
        // At its size hint the picker has a 300 px plane, and the click positions in the tests
        // count on that.
        picker->resize(picker->sizeHint());
        host.resize(picker->size());
        host.show();
        // Created after setColor, so the count starts at zero and holds only what the test itself
        // causes.
        changed = std::make_unique<QSignalSpy>(picker, &ColorPicker::colorChanged);
    }
    // Needs at least one recorded signal, so tests assert the count before they call it.
    QColor last() const { return changed->last().at(0).value<QColor>(); }
    // Aims at a fraction of the track, not of the whole widget. The x is cut to a whole pixel, so
    // callers compare the result with a tolerance.
    void clickSlider(Slider* s, double fraction)
    {
        const QRectF t = s->trackRect();
        QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(int(t.left() + fraction * t.width()), s->height() / 2));
    }
};

} // namespace

// Animations are off before a test body builds its Fixture and restored after that Fixture is
// gone.
class ColorPickerTest : public NoAnimations {};

TEST_F(ColorPickerTest, APickInThePlaneSetsSaturationAndValueAndKeepsHueAndAlpha)
{
    struct Case { QPoint at; double sat, val; };
    // Saturation is x / 300 and value is 1 - y / 300: (150, 75) gives 0.5 and 0.75, (60, 240)
    // gives 0.2 and 0.2. The two points outside the plane must clamp to its corners, white at the
    // top left and black at the bottom right.
    const Case cases[] = {{{150, 75}, 0.5, 0.75}, {{-5, -5}, 0.0, 1.0}, {{305, 305}, 1.0, 0.0}, {{60, 240}, 0.2, 0.2}};
    for (const Case& c : cases) {
        Fixture f;
        QTest::mouseClick(f.picker->plane(), Qt::LeftButton, {}, c.at);
        ASSERT_EQ(f.changed->size(), 1) << c.at.x() << "," << c.at.y();
        EXPECT_DOUBLE_EQ(f.picker->saturation(), c.sat);
        EXPECT_DOUBLE_EQ(f.picker->value(), c.val);
        EXPECT_NEAR(f.picker->hue(), 200.0, 1e-4) << "a white or a black lost the hue";
        const QColor expected = QColor::fromHsvF(200.0f / 360.0f, float(c.sat), float(c.val), 0.5f).toRgb();
        EXPECT_EQ(f.last().rgba(), expected.rgba()) << c.at.x() << "," << c.at.y();
    }
}

TEST_F(ColorPickerTest, TheBarsSetHueAndOpacity)
{
    // This QColor constructor ignores the alpha byte and makes an opaque colour, hence the 255
    // expected below.
    Fixture f(QColor(0xFFF2A766u));
    f.clickSlider(f.picker->hueSlider(), 0.5);
    ASSERT_EQ(f.changed->size(), 1);
    EXPECT_NEAR(f.picker->hue(), 180.0, 1.0);
    EXPECT_NEAR(f.last().hsvHueF() * 360.0, 180.0, 1.5);
    EXPECT_EQ(f.last().alpha(), 255);

    f.clickSlider(f.picker->alphaSlider(), 0.25);
    ASSERT_EQ(f.changed->size(), 2);
    // Alpha may be off by one 8-bit step, since the click lands on a whole pixel.
    EXPECT_NEAR(f.last().alphaF(), 0.25, 1.0 / 255);
    EXPECT_NEAR(f.last().hsvHueF() * 360.0, 180.0, 1.5) << "the opacity bar moved the hue";
    // The bar shows the picker's value at once: no owner is needed to push it.
    EXPECT_DOUBLE_EQ(f.picker->alphaSlider()->value(), f.picker->alpha());
}

TEST_F(ColorPickerTest, ATranslucentColourKeepsItsAlphaThroughPicks)
{
    // fromRgba keeps the alpha byte, here 0x80, unlike the plain QRgb constructor.
    Fixture f(QColor::fromRgba(0x80F2A766u));
    EXPECT_EQ(f.picker->color().rgba(), 0x80F2A766u);
    QTest::mouseClick(f.picker->plane(), Qt::LeftButton, {}, QPoint(30, 30));
    f.clickSlider(f.picker->hueSlider(), 0.1);
    ASSERT_EQ(f.changed->size(), 2);
    for (const auto& args : *f.changed)
        EXPECT_EQ(args.at(0).value<QColor>().alpha(), 0x80);
}

TEST_F(ColorPickerTest, PushesNeverEchoAndTheHueSurvivesGreysAndBlack)
{
    Fixture f(QColor::fromHsv(120, 200, 200));
    EXPECT_TRUE(f.changed->isEmpty());
    // None of these colours has a hue of its own, so the picker must hold on to the 120 it had.
    for (QColor grey : {QColor(Qt::black), QColor(128, 128, 128), QColor(Qt::white)}) {
        f.picker->setColor(grey);
        EXPECT_NEAR(f.picker->hue(), 120.0, 0.5) << grey.name().toStdString();
        EXPECT_EQ(f.picker->color().rgba(), grey.rgba());
    }
    // The plane still shows green: its top right corner is the pure hue.
    const QImage plane = f.picker->plane()->grab().toImage();
    // Slightly inside the corner, saturation and value fall just short of 1; the tolerance of 12
    // absorbs that.
    EXPECT_TRUE(near(plane.pixel(298, 1), QColor(0, 255, 0), 12));

    // A picked grey pushed back by the owner changes nothing.
    QTest::mouseClick(f.picker->plane(), Qt::LeftButton, {}, QPoint(0, 150));
    // Exactly one signal, from the click, also proves that the three pushes above emitted nothing.
    ASSERT_EQ(f.changed->size(), 1);
    f.picker->setColor(f.last());
    EXPECT_NEAR(f.picker->hue(), 120.0, 0.5);
    EXPECT_EQ(f.changed->size(), 1);
}

TEST_F(ColorPickerTest, TheReadOutShowsTheChannelsInEachModel)
{
    struct Case { ColorPicker::Readout mode; QStringList captions, values; };
    // Worked from 242, 167, 102: the spread is 140, so hue is 60 * 65 / 140 = 27.9, HSV saturation
    // 140 / 242 = 58% and value 242 / 255 = 95%. Lightness is 344 / 510 = 67%, and HSL saturation
    // 140 / (510 - 344) = 84%.
    const Case cases[] = {
        {ColorPicker::Readout::Rgb, {QStringLiteral("R"), QStringLiteral("G"), QStringLiteral("B"), QStringLiteral("A")},
         {QStringLiteral("242"), QStringLiteral("167"), QStringLiteral("102"), QStringLiteral("255")}},
        {ColorPicker::Readout::Hsv, {QStringLiteral("H"), QStringLiteral("S"), QStringLiteral("V"), QStringLiteral("A")},
         {QStringLiteral("28\u00B0"), QStringLiteral("58%"), QStringLiteral("95%"), QStringLiteral("100%")}},
        {ColorPicker::Readout::Hsl, {QStringLiteral("H"), QStringLiteral("S"), QStringLiteral("L"), QStringLiteral("A")},
         {QStringLiteral("28\u00B0"), QStringLiteral("84%"), QStringLiteral("67%"), QStringLiteral("100%")}},
    };
    Fixture f(QColor(0xFFF2A766u));
    for (const Case& c : cases) {
        f.picker->setReadout(c.mode);
        EXPECT_EQ(f.picker->readoutCaptions(), c.captions);
        EXPECT_EQ(f.picker->readoutValues(), c.values);
    }
    // The user switches with the segmented selector, by click or arrow key.
    QWidget* selector = f.picker->readoutSelector();
    // A sixth of the width is the middle of the first of three equal segments. The loop ended on
    // Hsl, so this click has to change the mode.
    QTest::mouseClick(selector->childAt(selector->width() / 6, selector->height() / 2), Qt::LeftButton);
    EXPECT_EQ(f.picker->readout(), ColorPicker::Readout::Rgb);
    QTest::keyClick(selector->focusProxy(), Qt::Key_Right);
    EXPECT_EQ(f.picker->readout(), ColorPicker::Readout::Hsv);
    // Changing how the colour is written is not a change of colour.
    EXPECT_TRUE(f.changed->isEmpty());
}

TEST_F(ColorPickerTest, ArrowKeysMoveThePlanesPoint)
{
    struct Case { Qt::Key key; double dSat, dVal; };
    const Case cases[] = {{Qt::Key_Right, 0.01, 0}, {Qt::Key_Left, -0.01, 0}, {Qt::Key_Up, 0, 0.01}, {Qt::Key_Down, 0, -0.01}};
    for (const Case& c : cases) {
        // The start, saturation 0.2 and value 0.3, lies far enough from the edges that a 0.01 step
        // cannot clamp.
        Fixture f;
        const double s = f.picker->saturation(), v = f.picker->value();
        QTest::keyClick(f.picker->plane(), c.key);
        ASSERT_EQ(f.changed->size(), 1);
        EXPECT_NEAR(f.picker->saturation(), s + c.dSat, 1e-9);
        EXPECT_NEAR(f.picker->value(), v + c.dVal, 1e-9);
    }
}

TEST_F(ColorPickerTest, LandscapePutsTheControlsBesideThePlanePortraitBelowItAtAnyWidth)
{
    // One picker goes through both orientations and all widths, so switching and shrinking a live
    // layout is covered too.
    Fixture f;
    // Full size, then narrower than the parts at full size, down to the least.
    for (bool landscape : {true, false}) {
        f.picker->setLandscape(landscape);
        const int full = f.picker->sizeHint().width();
        const int least = f.picker->minimumSizeHint().width();
        for (int width : {full, full - 90, least}) {
            SCOPED_TRACE(::testing::Message() << (landscape ? "landscape " : "portrait ") << width);
            f.picker->resize(width, f.picker->heightForWidth(width));
            const QRect plane = f.picker->plane()->geometry();
            EXPECT_EQ(plane.width(), plane.height());
            EXPECT_LE(plane.width(), 300);
            if (width == full) {
                EXPECT_EQ(plane.width(), 300);
            }
            const QRect hue = f.picker->hueSlider()->geometry();
            if (landscape) {
                // QRect::right() is the last column inside the rectangle, so this bound still
                // admits a bar that touches the plane.
                EXPECT_GE(hue.left(), plane.right());
                EXPECT_LT(hue.top(), plane.bottom());
            } else {
                EXPECT_GE(hue.top(), plane.bottom());
            }
            const QList<QWidget*> parts = {f.picker->plane(), f.picker->preview(), f.picker->hueSlider(),
                                           f.picker->alphaSlider(), f.picker->readoutSelector(), f.picker->readoutView()};
            for (int i = 0; i < parts.size(); ++i) {
                EXPECT_TRUE(f.picker->rect().contains(parts[i]->geometry())) << i;
                // A part may shrink below its hint, but not below 120 px unless the hint is
                // smaller: a hint of 200 allows 120, a hint of 80 demands 80.
                EXPECT_GE(parts[i]->width(), std::min(parts[i]->sizeHint().width(), 120)) << i;
                for (int j = i + 1; j < parts.size(); ++j)
                    EXPECT_FALSE(parts[i]->geometry().intersects(parts[j]->geometry())) << i << " " << j;
            }
        }
    }
}

TEST_F(ColorPickerTest, BarThumbsAreWhiteWhateverThePickedColour)
{
    Fixture f(QColor(0xFFD9D36Cu));
    for (Slider* bar : {f.picker->hueSlider(), f.picker->alphaSlider()}) {
        const QImage shot = bar->grab().toImage();
        // Samples the thumb's middle, where the bar's own gradient or a tint from the picked
        // colour would show if the thumb were not opaque white.
        const QPoint centre(int(bar->xForValue(bar->value())), bar->height() / 2);
        EXPECT_TRUE(near(shot.pixel(centre), Qt::white, 4)) << bar->accessibleName().toStdString();
    }
}
