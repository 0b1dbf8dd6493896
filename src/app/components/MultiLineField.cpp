#include "components/MultiLineField.h"

#include "theme/FallbackFamilies.h"
#include "theme/ThemeColors.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace tevilo {
namespace {

// Draws the field's emoji in colour, from the colour emoji family when one is
// installed: the system's fallback often picks a one-colour face for them.
class EmojiFamily : public QSyntaxHighlighter
{
public:
    explicit EmojiFamily(QTextDocument* document)
        : QSyntaxHighlighter(document)
    {
    }

protected:
    void highlightBlock(const QString& text) override
    {
        for (const FallbackFamilies::Stretch& s : _fallback.emojiStretchesOf(text)) {
            QTextCharFormat format;
            format.setFontFamilies(QStringList{s.family});
            setFormat(int(s.start), int(s.length), format);
        }
    }

private:
    FallbackFamilies _fallback;
};

} // namespace

MultiLineField::MultiLineField(int maxLines, QWidget* parent)
    : QPlainTextEdit(parent)
    , _maxLines(maxLines)
{
    setFrameShape(QFrame::NoFrame);
    setBackgroundVisible(false);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    document()->setDocumentMargin(0);
    new EmojiFamily(document());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { updateHeight(); });
    connect(document(), &QTextDocument::contentsChanged, this, [this] { _linesWidth = -1; });
    connect(this, &QPlainTextEdit::textChanged, this, [this] { updateHeight(); });
    // The thin bar of the other panes on glass, styled when it is first
    // needed: a style sheet costs its widget time to polish, which the first
    // frame of an empty field need not pay.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int max) {
        if (max > 0 && verticalScrollBar()->styleSheet().isEmpty())
            verticalScrollBar()->setStyleSheet(colors::thinScrollBarStyleSheet());
    });
}

namespace {
// Lines that `text` takes when wrapped at `width` as the field wraps, counted
// only up to `limit`.
int wrappedLines(const QString& text, const QFont& font, double width, int limit)
{
    if (text.isEmpty())
        return 1;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    while (lines < limit) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return std::max(1, lines);
}

// No line holds more letters than the narrowest letters would fill, so a long
// paragraph is laid out only as far as the lines that can show.
qsizetype lettersPerLineAtMost(const QFont& font, double width)
{
    const QFontMetricsF fm(font);
    const double narrowest = std::max(1.0, std::min({fm.horizontalAdvance(QLatin1Char('i')), fm.horizontalAdvance(QLatin1Char('.')),
                                                     fm.horizontalAdvance(QLatin1Char('l')), fm.horizontalAdvance(QLatin1Char(' '))}));
    return qsizetype(std::ceil(width / narrowest)) + 1;
}

} // namespace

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
    // Outside any layout pass: the new height goes to the layout now, so that
    // the relayout it brings and the new text reach the screen in one frame
    // rather than a frame at the old height followed by one at the new.
    _lastHeight = sizeHint().height();
    updateGeometry();
}

namespace {
// What a paste or a drop brings as text: its text, or else the addresses of
// the links it carries, one a line.
QString droppedText(const QMimeData* source)
{
    if (!source)
        return {};
    const QStringList formats = source->formats();
    if (formats.isEmpty())
        return {};
    if (source->hasText())
        return source->text();
    if (source->hasUrls()) {
        QStringList lines;
        for (const QUrl& url : source->urls())
            lines.append(url.isLocalFile() ? url.toLocalFile() : url.toString());
        return lines.join(QLatin1Char('\n'));
    }
    return {};
}
} // namespace

bool MultiLineField::canInsertFromMimeData(const QMimeData* source) const
{
    return !droppedText(source).isEmpty();
}

void MultiLineField::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly())
        return;
    const QString text = droppedText(source);
    if (text.isEmpty())
        return;
    insertPlainText(text);
    ensureCursorVisible();
}

void MultiLineField::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu(event->pos());
    if (!menu)
        return;
    // Items that do nothing now (Undo with nothing to undo, Paste with an
    // empty clipboard) are drawn faint, as disabled items are.
    QPalette pal = menu->palette();
    const QColor faint(255, 255, 255, 97);
    for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText, QPalette::HighlightedText})
        pal.setColor(QPalette::Disabled, role, faint);
    pal.setColor(QPalette::Disabled, QPalette::Light, Qt::transparent);
    menu->setPalette(pal);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void MultiLineField::setHint(const QString& hint, QColor color)
{
    // Qt draws the hint while the field is empty, focused or not, wrapped
    // within the field where the first typed letter will stand.
    QPalette pal = palette();
    pal.setColor(QPalette::PlaceholderText, color);
    setPalette(pal);
    setPlaceholderText(hint);
    setAccessibleDescription(hint);
    updateHeight();
    viewport()->update();
}

int MultiLineField::textPixels() const
{
    return std::max(1, viewport()->width() - 2 * int(document()->documentMargin()) - 6);
}

int MultiLineField::visibleLines() const
{
    const int pixels = textPixels();
    // While empty, the field is as tall as its hint wrapped at its width.
    if (document()->isEmpty() && !placeholderText().isEmpty())
        return std::clamp(wrappedLines(placeholderText(), font(), pixels, _maxLines), 1, _maxLines);
    if (_linesWidth == pixels)
        return _lines;
    const qsizetype perLine = lettersPerLineAtMost(font(), pixels);
    int lines = 0;
    for (QTextBlock b = document()->firstBlock(); b.isValid() && lines < _maxLines; b = b.next())
        lines += wrappedLines(b.text().left(perLine * (_maxLines - lines)), font(), pixels, _maxLines - lines);
    _linesWidth = pixels;
    _lines = std::clamp(lines, 1, _maxLines);
    return _lines;
}

QSize MultiLineField::sizeHint() const
{
    const int line = fontMetrics().lineSpacing();
    return {200, largestHeight() - (_maxLines - visibleLines()) * line};
}

int MultiLineField::largestHeight() const
{
    const QMargins m = contentsMargins();
    return _maxLines * fontMetrics().lineSpacing() + m.top() + m.bottom() + 8;
}

QSize MultiLineField::minimumSizeHint() const
{
    return {80, sizeHint().height()};
}

void MultiLineField::updateHeight()
{
    // The layout asks sizeHint again; it is told after the current layout
    // pass, never from inside one.
    // A height that the layout has not yet given is asked for again, so a
    // request that went out while the layout was busy elsewhere is not lost.
    const int h = sizeHint().height();
    if (h != _lastHeight || h != height()) {
        _lastHeight = h;
        QMetaObject::invokeMethod(this, [this] { updateGeometry(); }, Qt::QueuedConnection);
    }
}

void MultiLineField::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        _linesWidth = -1;
    QPlainTextEdit::changeEvent(event);
}

void MultiLineField::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    if (event->oldSize().width() != event->size().width())
        updateHeight();
}

} // namespace tevilo
