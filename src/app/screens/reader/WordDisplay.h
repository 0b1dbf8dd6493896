#pragma once

#include "screens/reader/AlignedWord.h"
#include "screens/reader/WordStyle.h"

#include <QWidget>

namespace tevilo {

// The shown word, with its anchor letter on the focus point at half the
// widget's width. The widget's width is the available width W; the word's
// box, W wide and 1.5 f high, is centred vertically in the widget, so the
// screen may either size the widget with heightForWidth and centre it, or
// stretch it over the whole reading area.
//
// The widget lets mouse presses through to what lies beneath (taps on the
// word belong to the reading area) and fills no background.
//
// Qt clips a widget's painting to its rectangle. Glyphs reach a little above
// and below the box, and with auto-resize off a long word reaches past the
// sides: a screen that must show all of it stretches the widget over the
// reading area, or paints layout() itself with AlignedWord::paint.
class WordDisplay : public QWidget
{
    Q_OBJECT

public:
    explicit WordDisplay(QWidget* parent = nullptr);

    // Called by the screen at every rebuild with the current word and the
    // reader's settings. Nothing happens when both are as before; otherwise
    // the word is laid out again and only the old and new painted rectangles
    // are repainted.
    void setWord(const QString& word, const WordStyle& style) { _buildAlignedWord(word, style); }

    const QString& word() const { return _word; }
    const WordStyle& style() const { return _style; }
    // The word as laid out for the present width.
    const AlignedWord& layout() const { return _layout; }

    // The word's box and everything the widget paints, in its coordinates;
    // empty for an empty word.
    QRectF wordBox() const;
    QRect paintedRect() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // The unshrunk word: its natural width and 1.5 times the letter size.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void _buildAlignedWord(const QString& word, const WordStyle& style);
    void relayout();

    QString _word;
    WordStyle _style;
    AlignedWord _layout;
    QSize _natural{0, 0};
};

} // namespace tevilo
