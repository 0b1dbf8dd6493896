#pragma once

#include "theme/ThemeColors.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

namespace tevilo {

// One line of text with a soft coloured glow behind its letters, centred in
// the widget: the start screen's title. The glow is the text itself drawn in
// the glow colour and blurred, the way a text shadow with no offset looks.
//
// The letters are drawn into the glow's image once, so that a repaint is a
// single copy of it.
//
// The glow spreads beyond the letters, so the size hint holds the text plus
// glowMargin() on every side; a layout that wants the text's own box to sit
// at a given spacing subtracts the margin from its gaps.
class GlowText : public QWidget
{
    Q_OBJECT

public:
    struct Params
    {
        QString text;
        QFont font;
        QColor textColor = Qt::white;
        QColor glowColor = QColor::fromRgba(colors::accent);
        qreal blurRadius = 20.0; // a shadow's blur radius, not a sigma
        qreal letterSpacing = 0.0; // logical pixels added after each letter
    };

    explicit GlowText(const Params& params, QWidget* parent = nullptr);

    const Params& params() const { return _params; }
    // The font the text is drawn in: the given one with the letter spacing.
    QFont textFont() const { return _font; }

    // The standard deviation that a shadow's blur radius stands for.
    static qreal sigmaForRadius(qreal radius) { return radius > 0 ? radius * 0.57735 + 0.5 : 0.0; }
    // How far the glow reaches past the text's box, in logical pixels.
    int glowMargin() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSizeF _textSize() const;
    void _renderGlow(qreal dpr);
    // The glow with the letters at `letters` in it.
    void _composeLook(QPointF letters);

    Params _params;
    QFont _font;
    QSizeF _textBox; // _textSize(), measured once
    QImage _blurred; // the glow blurred small, at _glowDpr
    qreal _glowDpr = 0.0;
    // The glow enlarged, text box plus the margin, with the letters drawn in
    // at _lettersAt: where they fall between pixels depends on the widget's
    // width, so they are drawn again when that changes, not blurred again.
    QImage _look;
    QPointF _lettersAt;
};

} // namespace tevilo
