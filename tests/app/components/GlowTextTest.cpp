#include "components/GlowText.h"

#include "theme/FontLoader.h"

#include <QPainter>
#include <gtest/gtest.h>

using tevilo::GlowText;

namespace {

class Black : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::black); }
};

GlowText::Params title()
{
    GlowText::Params p;
    p.text = QStringLiteral("TEVILO");
    p.font.setPixelSize(40);
    p.font.setBold(true);
    p.textColor = Qt::white;
    p.glowColor = QColor(0xFF4DD6C8u);
    p.blurRadius = 20.0;
    p.letterSpacing = 4.0;
    return p;
}

} // namespace

TEST(GlowText, WhiteLettersCentredInATealGlowThatFadesOut)
{
    Black parent;
    parent.resize(600, 200);
    GlowText text(title(), &parent);
    text.setGeometry(0, 0, 600, text.sizeHint().height());
    EXPECT_EQ(text.textFont().letterSpacing(), 4.0);
    EXPECT_EQ(text.textFont().letterSpacingType(), QFont::AbsoluteSpacing);

    const QImage shot = parent.grab().toImage();
    // The letters: pure white pixels, their box centred on the widget.
    int left = shot.width(), right = -1, top = shot.height(), bottom = -1;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) == 0xFFFFFFFFu) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, 0) << "no white letter pixels";
    // Trailing letter spacing counts in the advance, as it does for the
    // rest of the app's text, so the ink sits up to half of it left.
    EXPECT_NEAR((left + right) / 2.0, 300.0, 4.0);

    // Just above the letters the glow shows, teal (green and blue over red);
    // at the widget's corner it has faded to nothing.
    const QRgb glow = shot.pixel((left + right) / 2, top - 4);
    EXPECT_GT(qGreen(glow), 20);
    EXPECT_GT(qGreen(glow), qRed(glow) + 10);
    EXPECT_GT(qBlue(glow), qRed(glow) + 10);
    EXPECT_EQ(shot.pixel(1, 1), 0xFF000000u);
}

TEST(GlowText, ATitleResizedAfterItsFirstPaintLooksAsANewOneDoes)
{
    // Taller and wider: the glow and the letters stay centred.
    Black painted, fresh;
    for (Black* host : {&painted, &fresh})
        host->resize(700, 260);
    GlowText text(title(), &painted);
    text.setGeometry(0, 0, 600, text.sizeHint().height());
    painted.grab();
    text.setGeometry(0, 0, 700, text.sizeHint().height() + 60);
    GlowText reference(title(), &fresh);
    reference.setGeometry(0, 0, 700, reference.sizeHint().height() + 60);
    EXPECT_EQ(painted.grab().toImage(), fresh.grab().toImage());
}

TEST(GlowText, LettersFollowTheWidthBetweenPixels)
{
    // Centred, the letters fall half a pixel further over when the width
    // grows by one; a title already painted must look as a new one does.
    Black painted, fresh;
    for (Black* host : {&painted, &fresh})
        host->resize(601, 200);
    GlowText text(title(), &painted);
    text.setGeometry(0, 0, 600, text.sizeHint().height());
    const QImage before = painted.grab().toImage();
    text.setGeometry(0, 0, 601, text.sizeHint().height());
    GlowText reference(title(), &fresh);
    reference.setGeometry(0, 0, 601, reference.sizeHint().height());
    const QImage after = painted.grab().toImage();
    EXPECT_NE(after, before);
    EXPECT_EQ(after, fresh.grab().toImage());
}
