#include "MultiLineField.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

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
    // Lines as wrapped at the present width, counted only up to the most
    // that show: a long paragraph is laid out only as far as needed.
    const double width = std::max(1, viewport()->width() - 2 * int(document()->documentMargin()) - 6);
    // No line holds more letters than the narrowest letters would fill, so a
    // long paragraph is laid out only as far as the lines that can show.
    const QFontMetricsF fm(font());
    const double narrowest = std::max(1.0, std::min({fm.horizontalAdvance(QLatin1Char('i')), fm.horizontalAdvance(QLatin1Char('.')),
                                                     fm.horizontalAdvance(QLatin1Char('l')), fm.horizontalAdvance(QLatin1Char(' '))}));
    const qsizetype perLine = qsizetype(std::ceil(width / narrowest)) + 1;
    int lines = 0;
    for (QTextBlock b = document()->firstBlock(); b.isValid() && lines < _maxLines; b = b.next()) {
        const QString text = b.text().left(perLine * (_maxLines - lines));
        if (text.isEmpty()) {
            ++lines;
            continue;
        }
        QTextLayout layout(text, font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        while (lines < _maxLines) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(width);
            ++lines;
        }
        layout.endLayout();
    }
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
    // The layout asks sizeHint again; it is told after the current layout
    // pass, never from inside one.
    const int h = sizeHint().height();
    if (h != _lastHeight) {
        _lastHeight = h;
        QMetaObject::invokeMethod(this, [this] { updateGeometry(); }, Qt::QueuedConnection);
    }
}

void MultiLineField::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    if (event->oldSize().width() != event->size().width())
        updateHeight();
}

void MultiLineField::paintEvent(QPaintEvent* event)
{
    QPlainTextEdit::paintEvent(event);
    if (document()->isEmpty() && !_hint.isEmpty()) {
        // The hint stays while the field is empty, focused or not, exactly
        // where the first typed letter will stand.
        QPainter p(viewport());
        p.setPen(_hintColor);
        p.setFont(font());
        const QRectF block = blockBoundingGeometry(document()->firstBlock()).translated(contentOffset());
        const QRectF r(block.left() + document()->documentMargin(), block.top(),
                       viewport()->width() - block.left() - 2 * document()->documentMargin(), viewport()->height());
        p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, _hint);
    }
}

} // namespace tevilo
