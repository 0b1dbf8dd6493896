#include "components/GlassContainer.h"

#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

using tevilo::CornerRadii;
using tevilo::GlassContainer;

namespace {

// A parent that paints a fixed picture, standing in for a screen's backdrop.
class Backdrop : public QWidget
{
public:
    explicit Backdrop(QImage picture)
        : picture(std::move(picture))
    {
        resize(this->picture.size());
    }
    QImage picture;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).drawImage(0, 0, picture);
    }
};

QImage flat(QSize size, QColor c)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(c);
    return img;
}

// Source-over of a colour with an alpha over an opaque one, as 8-bit pixels.
QColor over(QColor bg, QColor fg)
{
    const double a = fg.alpha() / 255.0;
    return QColor(int(std::lround(fg.red() * a + bg.red() * (1 - a))),
                  int(std::lround(fg.green() * a + bg.green() * (1 - a))),
                  int(std::lround(fg.blue() * a + bg.blue() * (1 - a))));
}

::testing::AssertionResult near(QRgb actual, QColor expected, int tolerance)
{
    const QColor a = QColor::fromRgba(actual);
    const int d = std::max({std::abs(a.red() - expected.red()), std::abs(a.green() - expected.green()),
                            std::abs(a.blue() - expected.blue())});
    if (d <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << qPrintable(a.name()) << " expected "
                                         << qPrintable(expected.name()) << " (off by " << d << ")";
}

GlassContainer::Params params(QColor color, CornerRadii radii, qreal blur = 10.0)
{
    GlassContainer::Params p;
    p.blur = blur;
    p.opacity = 0.2;
    p.color = color;
    p.borderRadius = radii;
    return p;
}

QColor hairlineOver(QColor bg)
{
    QColor white(255, 255, 255);
    white.setAlphaF(0.1f);
    return over(bg, white);
}

const QColor kBackground(0x33, 0x66, 0x99);
const QRect kPanel(60, 50, 240, 120);

} // namespace

TEST(GlassContainer, TintIsTheColourAtAlphaPointTwoWhateverAlphaTheCallerGave)
{
    for (double alpha : {0.1, 0.85, 1.0}) {
        QColor caller(0xF2, 0xA7, 0x66);
        caller.setAlphaF(float(alpha));
        Backdrop parent(flat({360, 220}, kBackground));
        GlassContainer panel(params(caller, CornerRadii::all(20)), &parent);
        panel.setGeometry(kPanel);

        EXPECT_EQ(panel.tintColor().alpha(), 51) << alpha;
        EXPECT_EQ(panel.tintColor().rgb(), QColor(0xF2, 0xA7, 0x66).rgb()) << alpha;

        // Over a flat colour the blur must not show: every pixel inside the
        // hairline and away from the corners is the plain composite.
        const QImage shot = parent.grab().toImage();
        const QColor expected = over(kBackground, panel.tintColor());
        EXPECT_TRUE(near(shot.pixel(kPanel.center()), expected, 1)) << alpha;
        for (int y = kPanel.top() + 20; y <= kPanel.bottom() - 20; y += 7)
            for (int x = kPanel.left() + 1; x < kPanel.right(); ++x)
                ASSERT_TRUE(near(shot.pixel(x, y), expected, 1)) << alpha << " at " << x << "," << y;
    }
}

TEST(GlassContainer, HairlineRunsOnePixelInsideEveryEdgeEvenWithSquareBottomCorners)
{
    Backdrop parent(flat({360, 220}, kBackground));
    GlassContainer panel(params(QColor(0x07, 0x0A, 0x10), CornerRadii::top(24), 20.0), &parent);
    panel.setGeometry(kPanel);
    const QImage shot = parent.grab().toImage();
    const QColor tint = over(kBackground, panel.tintColor());
    const QColor edge = hairlineOver(tint);
    const QRect r = kPanel;

    struct Case
    {
        const char* name;
        QPoint edge;
        QPoint inside;
    };
    const Case cases[] = {
        {"top", {r.center().x(), r.top()}, {r.center().x(), r.top() + 1}},
        {"left", {r.left(), r.center().y()}, {r.left() + 1, r.center().y()}},
        {"right", {r.right(), r.center().y()}, {r.right() - 1, r.center().y()}},
        {"bottom", {r.center().x(), r.bottom()}, {r.center().x(), r.bottom() - 1}},
        {"square bottom-left corner", r.bottomLeft(), {r.left() + 1, r.bottom() - 1}},
        {"square bottom-right corner", r.bottomRight(), {r.right() - 1, r.bottom() - 1}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(near(shot.pixel(c.edge), edge, 1)) << c.name;
        EXPECT_TRUE(near(shot.pixel(c.inside), tint, 1)) << c.name;
    }
    // Half-way round the top-left arc the hairline is still there, inside.
    const double d = 24 - 24 / std::sqrt(2.0);
    const QPoint onArc(r.left() + int(d + 0.5), r.top() + int(d + 0.5));
    EXPECT_FALSE(near(shot.pixel(onArc), tint, 1)) << "arc pixel carries no hairline";
}

TEST(GlassContainer, LeavesEverythingOutsideTheRoundedCornersUntouched)
{
    // A checkerboard, whose blur (grey) is no pixel of it: anything of the
    // blur left outside the shape shows.
    QImage checks(360, 220, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < checks.height(); ++y)
        for (int x = 0; x < checks.width(); ++x)
            checks.setPixel(x, y, ((x / 2 + y / 2) % 2) ? 0xFFFFFFFF : 0xFF000000);
    Backdrop parent(checks);
    GlassContainer panel(params(Qt::black, CornerRadii{20, 8, 0, 30}), &parent);
    panel.setGeometry(kPanel);
    const QImage shot = parent.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRect r = kPanel;
    for (QPoint p : {r.topLeft(), r.topLeft() + QPoint(3, 2), r.topLeft() + QPoint(2, 3), r.topLeft() + QPoint(5, 1),
                     r.topLeft() + QPoint(1, 5), r.topRight(), r.topRight() + QPoint(-1, 1), r.bottomRight(),
                     r.bottomRight() - QPoint(5, 4), r.bottomRight() - QPoint(8, 1), QPoint(r.left() - 1, r.center().y())})
        EXPECT_EQ(shot.pixel(p), checks.pixel(p)) << p.x() << "," << p.y();
    // The square corner is painted right into its point.
    EXPECT_NE(shot.pixel(r.bottomLeft()), checks.pixel(r.bottomLeft()));
}

// The child is clipped to the rounded shape as well: a child that fills the
// panel (a scroll bar at its edge, say) leaves the corners untouched, and
// keeps them so when the panel is resized.
TEST(GlassContainer, ChildIsClippedToTheRoundedCorners)
{
    Backdrop parent(flat({360, 220}, kBackground));
    auto* child = new QWidget;
    child->setAutoFillBackground(true);
    QPalette pal = child->palette();
    pal.setColor(QPalette::Window, Qt::red);
    child->setPalette(pal);
    GlassContainer::Params p = params(Qt::black, CornerRadii{20, 20, 0, 0});
    p.child = child;
    GlassContainer panel(p, &parent);
    for (const QRect r : {kPanel, QRect(40, 30, 200, 150)}) {
        panel.setGeometry(r);
        const QImage shot = parent.grab().toImage();
        for (QPoint q : {r.topLeft(), r.topLeft() + QPoint(3, 2), r.topRight(), r.topRight() + QPoint(-2, 3)})
            EXPECT_EQ(shot.pixel(q), kBackground.rgb()) << q.x() << "," << q.y();
        // Inside the shape the child shows; the square corners are its own.
        EXPECT_EQ(shot.pixel(r.center()), QColor(Qt::red).rgb());
        EXPECT_EQ(shot.pixel(r.bottomLeft()), QColor(Qt::red).rgb());
    }
}

TEST(GlassContainer, BlursStripesBeneathAndKeepsThemInPlace)
{
    // Stripes 4 px wide in the top half, plain blue below; the panel straddles
    // both, so a misplaced capture would show stripes or blue where it should not.
    QImage picture = flat({360, 220}, QColor(0, 0, 200));
    {
        QPainter p(&picture);
        for (int x = 0; x < picture.width(); x += 8)
            p.fillRect(x, 0, 4, 110, Qt::white);
        p.fillRect(0, 0, 4, 110, Qt::white);
    }
    Backdrop parent(picture);
    GlassContainer panel(params(Qt::black, CornerRadii::all(20), 4.0), &parent);
    panel.setGeometry(kPanel);
    const QImage shot = parent.grab().toImage();

    auto rowVariance = [&](const QImage& img, int y) {
        double sum = 0, sq = 0;
        int n = 0;
        for (int x = kPanel.left() + 24; x < kPanel.right() - 24; ++x, ++n) {
            const double v = qRed(img.pixel(x, y));
            sum += v;
            sq += v * v;
        }
        return sq / n - (sum / n) * (sum / n);
    };
    const int stripeRow = kPanel.top() + 20; // 40 px above the stripes' end
    EXPECT_GT(rowVariance(picture, stripeRow), 1000.0);
    EXPECT_LT(rowVariance(shot, stripeRow), 10.0);
    // The stripes average to half white, tinted.
    const QColor grey(128, 128, 228);
    EXPECT_TRUE(near(shot.pixel(kPanel.center().x(), stripeRow), over(grey, panel.tintColor()), 4));
    // Twelve pixels (3 sigma) below the stripes the blue is clean again.
    EXPECT_TRUE(near(shot.pixel(kPanel.center().x(), 110 + 13), over(QColor(0, 0, 200), panel.tintColor()), 2));
}

TEST(GlassContainer, BackdropHoldsLowerSiblingsButNotHigherOnesNorItself)
{
    Backdrop parent(flat({360, 220}, kBackground));
    QWidget below(&parent);
    below.setAutoFillBackground(true);
    below.setPalette(QPalette(QColor(200, 0, 0)));
    below.setGeometry(0, 0, 180, 220);
    GlassContainer panel(params(Qt::black, CornerRadii::all(0), 2.0), &parent);
    panel.setGeometry(kPanel);
    QWidget above(&parent);
    above.setAutoFillBackground(true);
    above.setPalette(QPalette(QColor(0, 200, 0)));
    above.setGeometry(200, 0, 160, 220);

    // The panel alone, so that the sibling above is not painted over it.
    const QImage own = panel.grab().toImage();
    const int y = kPanel.height() / 2;
    EXPECT_TRUE(near(own.pixel(40, y), over(QColor(200, 0, 0), panel.tintColor()), 1));
    EXPECT_TRUE(near(own.pixel(kPanel.width() - 40, y), over(kBackground, panel.tintColor()), 1));
}

TEST(GlassContainer, BackdropComesThroughTransparentLayersFromTheWindow)
{
    // Screens put the panel in a transparent content layer (a scroll area's
    // page) over a window that paints the backdrop; the panel alone, grabbed
    // without anything beneath, must still show that backdrop.
    Backdrop window(flat({360, 220}, kBackground));
    QWidget content(&window);
    content.setGeometry(30, 20, 300, 180);
    GlassContainer panel(params(Qt::black, CornerRadii::all(0), 10.0), &content);
    panel.setGeometry(20, 20, 200, 120);
    const QImage own = panel.grab().toImage();
    EXPECT_TRUE(near(own.pixel(100, 60), over(kBackground, panel.tintColor()), 1));
    EXPECT_EQ(qAlpha(own.pixel(100, 60)), 255);
}

TEST(GlassContainer, SizeIsTheChildsPlusPadding)
{
    auto* label = new QLabel(QStringLiteral("Paste text or import a file to start a reading session."));
    label->setWordWrap(true);
    GlassContainer::Params p = params(Qt::black, CornerRadii::all(20));
    p.child = label;
    p.padding = QMarginsF(40, 30, 40, 30);
    GlassContainer panel(p);

    EXPECT_EQ(panel.sizeHint(), label->sizeHint() + QSize(80, 60));
    EXPECT_EQ(panel.minimumSizeHint(), label->minimumSizeHint() + QSize(80, 60));
    ASSERT_TRUE(panel.hasHeightForWidth());
    for (int w : {120, 200, 400})
        EXPECT_EQ(panel.heightForWidth(w), label->heightForWidth(w - 80) + 60) << w;

    panel.resize(400, 200);
    panel.layout()->activate();
    EXPECT_EQ(label->geometry(), QRect(40, 30, 320, 140));
    EXPECT_EQ(label->parentWidget(), &panel);

    GlassContainer empty(params(Qt::black, CornerRadii::all(20)));
    EXPECT_EQ(empty.sizeHint(), QSize(0, 0));
}

// The panel keeps its blurred backdrop between repaints; these check that
// what it shows is what lies beneath it after each change that the panel
// sees itself or that an owner tells it of.
class GlassCache : public ::testing::Test
{
protected:
    void SetUp() override
    {
        parent = std::make_unique<Backdrop>(flat({400, 300}, kBackground));
        auto* label = new QLabel(QStringLiteral("child"));
        GlassContainer::Params p = params(Qt::black, CornerRadii::all(20), 10.0);
        p.child = label;
        p.padding = QMarginsF(20, 20, 20, 20);
        panel = new GlassContainer(p, parent.get());
        panel->setGeometry(100, 100, 200, 120);
        parent->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(parent.get()));
        settle();
    }

    static void settle()
    {
        for (int i = 0; i < 10; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    // A pixel of the panel in its padding, away from the child, the
    // hairline and the corners: the blur of a flat backdrop, tinted.
    QRgb shown() const { return panel->grab().toImage().pixel(10, 60); }

    // The backdrop turns to `c`, over the whole window.
    void repaintBackdrop(QColor c)
    {
        parent->picture = flat(parent->size(), c);
        parent->update();
    }

    std::unique_ptr<Backdrop> parent;
    GlassContainer* panel = nullptr;
};

TEST_F(GlassCache, ShowsWhatLiesBeneathAfterEveryChangeItIsToldOfOrSees)
{
    struct Step
    {
        const char* name;
        std::function<void()> change;
    };
    const QColor red(220, 30, 20);
    const QColor green(20, 200, 40);
    const Step steps[] = {
        {"the owner calls invalidateBackdrop()", [&] { panel->invalidateBackdrop(); }},
        {"the owner names a change that reaches the panel's blur",
         [&] { panel->invalidateBackdrop(QRegion(80, 80, 10, 10)); }},
        {"the panel is shown again", [&] {
             panel->hide();
             panel->show();
         }},
        {"the panel moves", [&] { panel->move(100, 90); }},
        {"the panel resizes", [&] { panel->resize(220, 120); }},
        {"the window resizes", [&] {
             parent->picture = flat({420, 300}, parent->picture.pixelColor(0, 0));
             parent->resize(420, 300);
         }},
    };
    bool toRed = true;
    for (const Step& s : steps) {
        const QColor c = toRed ? red : green;
        toRed = !toRed;
        repaintBackdrop(c);
        settle();
        s.change();
        settle();
        EXPECT_TRUE(near(shown(), over(c, panel->tintColor()), 2)) << s.name;
    }
}

TEST_F(GlassCache, AChangeNamedFarAwayLeavesTheLookAsItWas)
{
    // The panel blurs 3 sigma (30 px) around itself: a change named beyond
    // that is no change to it, and it keeps what it captured.
    const QRgb before = shown();
    repaintBackdrop(QColor(220, 30, 20));
    panel->invalidateBackdrop(QRegion(0, 0, 40, 40));
    settle();
    EXPECT_EQ(shown(), before);
    panel->invalidateBackdrop(QRegion(0, 0, 400, 40).united(QRect(310, 150, 10, 10)));
    settle();
    EXPECT_TRUE(near(shown(), over(QColor(220, 30, 20), panel->tintColor()), 2));
}

TEST_F(GlassCache, EveryStepOfASlideShowsWhatLiesBeneathIt)
{
    // Bands across the slide's way, so that a crop taken from the wrong
    // place shows the wrong mix of colours.
    QImage bands = flat({400, 300}, kBackground);
    {
        QPainter p(&bands);
        for (int y = 0; y < bands.height(); y += 60)
            p.fillRect(0, y, 400, 30, QColor(230, 40, 20));
    }
    parent->picture = bands;
    panel->invalidateBackdrop();
    parent->update();
    settle();

    auto maxDiff = [](const QImage& a, const QImage& b) {
        int worst = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                  std::abs(qBlue(p) - qBlue(q))});
            }
        return worst;
    };

    // Down by steps, then part of the way back, as a panel does that slides
    // out and is called back.
    const int path[] = {110, 120, 130, 140, 150, 160, 170, 150, 130, 110};
    std::vector<QImage> steps;
    for (int y : path) {
        panel->move(100, y);
        settle();
        steps.push_back(panel->grab().toImage());
    }

    // Each step looks as a panel that captured just there does.
    for (size_t i = 0; i < steps.size(); ++i) {
        panel->move(100, path[i]);
        panel->invalidateBackdrop();
        EXPECT_LE(maxDiff(steps[i], panel->grab().toImage()), 3) << "at y " << path[i];
    }
}
