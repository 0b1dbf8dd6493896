#include "MultiLineField.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>

namespace tevilo {

MultiLineField::MultiLineField(int maxLines, QWidget* parent)
    : QPlainTextEdit(parent)
    , _maxLines(maxLines)
{
    setFrameShape(QFrame::NoFrame);
    setBackgroundVisible(false);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    document()->setDocumentMargin(0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { updateHeight(); });
    connect(this, &QPlainTextEdit::textChanged, this, [this] { updateHeight(); });
}

QString MultiLineField::text() const
{
    // toPlainText() turns no-break spaces into plain ones; the raw text keeps
    // every character, with paragraph ends as U+2029.
    QString raw = document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return raw;
}

void MultiLineField::setText(const QString& text)
{
    setPlainText(text);
}

void MultiLineField::setHint(const QString& hint, QColor color)
{
    _hint = hint;
    _hintColor = color;
    setAccessibleDescription(hint);
    viewport()->update();
}

int MultiLineField::visibleLines() const
{
    // Lines as laid out at the current width, wrapped lines included; capped
    // so that the document layout of a huge text is not walked each time.
    int lines = 0;
    for (QTextBlock b = document()->firstBlock(); b.isValid() && lines < _maxLines; b = b.next())
        lines += std::max(1, b.layout() ? b.layout()->lineCount() : 1);
    return std::clamp(lines, 1, _maxLines);
}

QSize MultiLineField::sizeHint() const
{
    const int line = fontMetrics().lineSpacing();
    const QMargins m = contentsMargins();
    return {200, visibleLines() * line + m.top() + m.bottom() + 8};
}

QSize MultiLineField::minimumSizeHint() const
{
    return {80, sizeHint().height()};
}

void MultiLineField::updateHeight()
{
    const int h = sizeHint().height();
    if (h != _lastHeight) {
        _lastHeight = h;
        setFixedHeight(h);
        updateGeometry();
    }
}

void MultiLineField::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    updateHeight();
}

void MultiLineField::paintEvent(QPaintEvent* event)
{
    QPlainTextEdit::paintEvent(event);
    if (document()->isEmpty() && !_hint.isEmpty()) {
        // The hint stays while the field is empty, focused or not.
        QPainter p(viewport());
        p.setPen(_hintColor);
        p.setFont(font());
        const QRectF r = QRectF(viewport()->rect()).adjusted(document()->documentMargin() + 4, 4, -4, 0);
        p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, _hint);
    }
}

} // namespace tevilo
