#include "components/Animations.h"
#include "components/GlassContainer.h"
#include "screens/home/LoadingOverlay.h"

#include <QBackingStore>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace tevilo;

namespace {

// What the window shows: its image as last painted, after any repaint that
// is due.
QImage onScreen(QWidget& window)
{
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
    QApplication::processEvents();
    QPaintDevice* device = window.backingStore()->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return {};
    return static_cast<QImage*>(device)->copy();
}

// A screen with a gradient and a line of text that a test can change.
struct Screen : QWidget {
    Screen()
    {
        auto* column = new QVBoxLayout(this);
        label = new QLabel(QStringLiteral("before"));
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(p);
        column->addWidget(label);
        resize(640, 480);
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient g(rect().topLeft(), rect().bottomRight());
        g.setColorAt(0, QColor(20, 40, 90));
        g.setColorAt(1, QColor(120, 20, 60));
        p.fillRect(rect(), g);
    }
    QLabel* label;
};

} // namespace

// The overlay keeps what it showed: changes beneath it stay out of sight
// until it goes, and a new size lets go of the kept image, which the overlay
// takes again at the new size.
TEST(LoadingOverlay, HoldsTheScreenBeneathStillUntilItsSizeChanges)
{
    Animations::setEnabled(false);
    Screen screen;
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    auto* overlay = new LoadingOverlay(&screen);
    QTRY_VERIFY_WITH_TIMEOUT(overlay->isFrozen(), 5000);
    const QImage held = onScreen(screen);
    ASSERT_FALSE(held.isNull());

    // Painted live, the veiled screen is the same picture.
    EXPECT_EQ(overlay->grab().toImage().convertToFormat(QImage::Format_RGB32),
              held.convertToFormat(QImage::Format_RGB32));

    screen.label->setText(QStringLiteral("a much longer line that changes many pixels"));
    screen.label->adjustSize();
    EXPECT_EQ(onScreen(screen), held);

    screen.resize(600, 460);
    EXPECT_FALSE(overlay->isFrozen());
    const QImage resized = onScreen(screen);
    EXPECT_EQ(resized.size(), QSize(600, 460) * screen.devicePixelRatio());
    QTRY_VERIFY_WITH_TIMEOUT(overlay->isFrozen(), 5000);
    EXPECT_EQ(onScreen(screen), resized);

    delete overlay;
    EXPECT_NE(onScreen(screen), resized);
}
