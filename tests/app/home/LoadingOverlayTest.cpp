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

// Veil, card and spinner come together: the overlay's first frame already
// shows the card over the dimmed screen.
TEST(LoadingOverlay, ShowsTheVeilAndTheCardInItsFirstFrame)
{
    Animations::setEnabled(false);
    Screen screen;
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    const QImage before = onScreen(screen);
    ASSERT_FALSE(before.isNull());

    auto* overlay = new LoadingOverlay(&screen);
    EXPECT_TRUE(overlay->card()->isVisible());
    const QImage first = onScreen(screen);
    ASSERT_EQ(first.size(), before.size());

    // The veil: black at 70 % over the screen, away from the card.
    const QPoint corner(first.width() - 3, first.height() - 3);
    const QColor under = before.pixelColor(corner);
    const QColor veiled = first.pixelColor(corner);
    EXPECT_NEAR(veiled.red(), under.red() * 76 / 255, 2);
    EXPECT_NEAR(veiled.blue(), under.blue() * 76 / 255, 2);

    // The card: its white caption and spinner are drawn in the same frame.
    const qreal dpr = screen.devicePixelRatioF();
    const QRect card = QRectF(QRectF(overlay->card()->geometry()).topLeft() * dpr, QSizeF(overlay->card()->size()) * dpr).toRect();
    int white = 0;
    for (int y = card.top(); y <= card.bottom(); ++y)
        for (int x = card.left(); x <= card.right(); ++x)
            white += qGray(first.pixel(x, y)) > 200;
    EXPECT_GT(white, 50);

    delete overlay;
    EXPECT_EQ(onScreen(screen), before);
}
