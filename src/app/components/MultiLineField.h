#pragma once

#include <QPlainTextEdit>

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
    // The width lines wrap at, in pixels.
    int textPixels() const;
    void updateHeight();

    int _maxLines;
    int _lastHeight = -1;
    // The last count of visibleLines() and the width it was made at, until
    // the text or the font changes: a setText asks for it several times over.
    mutable int _linesWidth = -1;
    mutable int _lines = 1;
};

} // namespace tevilo
