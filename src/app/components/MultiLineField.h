#pragma once

#include <QFuture>
#include <QPlainTextEdit>

#include <optional>

namespace tevilo {

// A borderless multi-line field on a transparent ground: it grows with its
// text from one line up to `maxLines` and scrolls beyond; Return inserts a
// line break. Only plain text comes in, whatever a paste or a drop offers.
// text() gives exactly what was typed or pasted (no-break spaces
// kept), with line breaks as "\n".
class MultiLineField : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit MultiLineField(int maxLines, QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    void setHint(const QString& hint, QColor color);
    // Styles the scroll bar now, ahead of a text that will overflow: left to
    // the overflow, the styling would join the step that fills the field.
    void prepareScrollBar();
    // The first use of a character that the field's font lacks loads a font
    // that has it, a few milliseconds each. Looks such characters up in the
    // part of `text` that shows first, from `from` on, for about `budgetMs`;
    // gives where it stopped, or -1 once it is through.
    qsizetype prepareFontsFor(QStringView text, qsizetype from, double budgetMs) const;
    // Looks the same characters up on a worker first. Which fonts stand in
    // for a character is known to every thread once one has asked, and the
    // files are then read; what is left to the UI thread's own lookup is
    // about half. The future ends when the worker is through.
    QFuture<void> lookUpFontsAhead(QStringView text) const;
    // Puts `text` in as setText() does, without laying out any of it: a
    // paragraph thousands of letters long would be laid out whole, at once.
    // layOutSome() then lays out what shows, a few lines at a time, and the
    // field takes its new height when that is done. The caret goes to the
    // start, and the change cannot be undone, as with setText().
    void placeText(const QString& text);
    // Empties the field ahead of placeText(), in a step of its own: emptying
    // a long text costs about what setting it does. The scroll bar and the
    // height are not told: the placed text tells them once it is laid out,
    // so nothing but placeText() may follow.
    void emptyForPlacing();
    // Lays out more of what a placed text shows first, for about `budgetMs`;
    // true once it is all laid out and the field has its new height (at once
    // when no text is waiting).
    bool layOutSome(double budgetMs);

    // Draws the glyphs of the lines that show once, out of sight, from the
    // `from`th of them on, for about `budgetMs` (a line at least): the font
    // keeps them, and the frame that first shows the text need not draw them
    // from the outlines. Gives the line to go on from, or -1 when through.
    int prepareGlyphs(int from, double budgetMs);

    QSize sizeHint() const override;
    // The height the field grows to at most, with `maxLines` lines showing.
    int largestHeight() const;
    QSize minimumSizeHint() const override;

protected:
    // Pastes, drops and the middle click all arrive here. Only text is taken,
    // and only from a source that has some: an empty or foreign clipboard
    // changes nothing.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int visibleLines() const;
    // How many of a text's first letters can show before it is scrolled.
    qsizetype lettersShownFirst(qsizetype length) const;
    // The width lines wrap at, in pixels.
    int textPixels() const;
    void finishPlacing();
    void abandonPlacing();
    void updateHeight();

    int _maxLines;
    int _lastHeight = -1;
    // The last count of visibleLines() and the width it was made at, until
    // the text or the font changes: a setText asks for it several times over.
    mutable int _linesWidth = -1;
    mutable int _lines = 1;
    // A placed text that is still being laid out: the paragraph laid out in
    // part, its lines and height so far, and whether the scroll bar was put
    // up for the text.
    struct Placing
    {
        int block = -1;
        int lines = 0;
        double height = 0;
        bool barShownAhead = false;
    };
    std::optional<Placing> _placing;
    bool _inPlace = false;
};

} // namespace tevilo
