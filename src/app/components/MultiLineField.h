#pragma once

#include <QPlainTextEdit>

namespace tevilo {

// A borderless multi-line field on a transparent ground: it grows with its
// text from one line up to `maxLines` and scrolls beyond; Return inserts a
// line break. text() gives exactly what was typed or pasted (no-break spaces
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
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int visibleLines() const;
    void updateHeight();

    int _maxLines;
    QString _hint;
    QColor _hintColor;
    int _lastHeight = -1;
};

} // namespace tevilo
