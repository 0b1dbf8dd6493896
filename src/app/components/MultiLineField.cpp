#include "components/MultiLineField.h"

#include "components/Chores.h"
#include "theme/FontLoader.h"
#include "theme/ThemeColors.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QMenu>
#include <QElapsedTimer>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QResizeEvent>
#include <QSet>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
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
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    document()->setDocumentMargin(0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { updateHeight(); });
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        _linesWidth = -1;
        // Any other change lets a placed text be laid out the usual way.
        if (!_inPlace)
            abandonPlacing();
    });
    connect(this, &QPlainTextEdit::textChanged, this, [this] { updateHeight(); });
    // The thin bar of the other panes on glass, styled when it is first
    // needed: a style sheet costs its widget time to polish, which the first
    // frame of an empty field need not pay.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int max) {
        if (max > 0)
            prepareScrollBar();
    });
}

void MultiLineField::prepareScrollBar()
{
    if (verticalScrollBar()->styleSheet().isEmpty())
        verticalScrollBar()->setStyleSheet(colors::thinScrollBarStyleSheet());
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

// The fewest lines `text` can take with no more than `perLine` letters a
// line, counted up to `limit`: nothing is laid out.
int linesAtLeast(QStringView text, qsizetype perLine, int limit)
{
    int lines = 0;
    for (QStringView paragraph : text.tokenize(QLatin1Char('\n'))) {
        lines += int(std::max<qsizetype>(1, (paragraph.size() + perLine - 1) / std::max<qsizetype>(1, perLine)));
        if (lines >= limit)
            break;
    }
    return lines;
}

// The characters beyond ASCII in text[from, to), one at a time (a pair of
// surrogates as one), until `visit` returns false; gives where it stopped,
// or -1 at the end.
template <typename Visit>
qsizetype forEachRareCharacter(QStringView text, qsizetype from, qsizetype to, Visit visit)
{
    for (qsizetype i = std::max<qsizetype>(0, from); i < to; ++i) {
        if (text[i].unicode() < 0x80)
            continue;
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < to && text[i + 1].isLowSurrogate() ? 2 : 1;
        const bool goOn = visit(text.mid(i, length));
        i += length - 1;
        if (!goOn)
            return i + 1;
    }
    return -1;
}
} // namespace

qsizetype MultiLineField::lettersShownFirst(qsizetype length) const
{
    return std::min(length, lettersPerLineAtMost(font(), textPixels()) * (_maxLines + 2));
}

qsizetype MultiLineField::prepareFontsFor(QStringView text, qsizetype from, double budgetMs) const
{
    QElapsedTimer clock;
    clock.start();
    const QFontMetricsF metrics(font());
    return forEachRareCharacter(text, from, lettersShownFirst(text.size()), [&](QStringView one) {
        metrics.horizontalAdvance(one.toString());
        return double(clock.nsecsElapsed()) / 1e6 < budgetMs;
    });
}

QFuture<void> MultiLineField::lookUpFontsAhead(QStringView text) const
{
    // Each character once.
    QString rare;
    QSet<char32_t> seen;
    forEachRareCharacter(text, 0, lettersShownFirst(text.size()), [&](QStringView one) {
        const char32_t code = one.size() == 2 ? QChar::surrogateToUcs4(one[0], one[1]) : one[0].unicode();
        if (!seen.contains(code)) {
            seen.insert(code);
            rare += one;
        }
        return true;
    });
    if (rare.isEmpty())
        return QtFuture::makeReadyFuture();
    return runChore([font = FontLoader::unsharedCopy(font()), rare] { QFontMetricsF(font).horizontalAdvance(rare); });
}

void MultiLineField::emptyForPlacing()
{
    abandonPlacing();
    // Told, the scroll bar would take the line break for an overflow of a
    // field one line high, put itself up and have the field laid out again;
    // and the field's height, told of its text changing, would grow to the
    // two lines, the bar coming and going with each step, every step a
    // relayout of the screen (1-6 ms each).
    {
        const QSignalBlocker quiet(document()->documentLayout());
        const QSignalBlocker still(this);
        setPlainText(QStringLiteral("\n"));
    }
    // Back to the top, which the untold bar would keep where it was.
    verticalScrollBar()->setValue(0);
}

void MultiLineField::placeText(const QString& text)
{
    abandonPlacing();
    // The text goes in after a single line break, which is then taken away:
    // the caret, at the start, stays there, where setting the caret would lay
    // out the paragraph it lands in.
    QTextDocument* doc = document();
    if (doc->blockCount() != 2 || doc->characterCount() != 2 || textCursor().position() != 0
        || textCursor().hasSelection())
        emptyForPlacing();
    Placing placing;
    // A text that plainly overflows gets its scroll bar now, while the field
    // holds next to nothing: the bar showing later would narrow the field and
    // have the text laid out again, whole. Plainly: even at the most letters
    // a line can hold, it takes more lines than show.
    if (verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded && !verticalScrollBar()->isVisibleTo(this)
        && linesAtLeast(QStringView(text), lettersPerLineAtMost(font(), textPixels()), _maxLines + 2) >= _maxLines + 2) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        placing.barShownAhead = true;
    }
    // Set ahead, so that the field's height waits too.
    _placing = placing;
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    {
        // The layout tells its new size once the lines that show are laid out.
        const QSignalBlocker quiet(doc->documentLayout());
        _inPlace = true;
        QTextCursor c(doc);
        c.beginEditBlock();
        c.setPosition(1);
        c.insertText(text);
        c.setPosition(0);
        c.setPosition(1, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        c.endEditBlock();
        _inPlace = false;
    }
    doc->setUndoRedoEnabled(undo);
    doc->setModified(false);
}

namespace {
// Lays out `block` at `width` (the field's, where it wraps) as the field's
// own document layout does, going on from where the last call stopped, until
// it is done or `clock` passes `budgetMs` (at least one line a call); true
// when it is done.
bool layOutInPart(QTextBlock block, double width, int& lines, double& height, const QElapsedTimer& clock, double budgetMs)
{
    const QTextDocument* doc = block.document();
    QTextLayout* tl = block.layout();
    const QTextOption option = doc->defaultTextOption();
    const double margin = doc->documentMargin();
    double available = width > 0 ? width : double(INT_MAX);
    available -= 2 * margin;
    if (option.flags() & QTextOption::AddSpaceForLineAndParagraphSeparators)
        available -= QFontMetrics(block.charFormat().font()).horizontalAdvance(QChar(0x21B5));
    if (lines == 0) {
        tl->setTextOption(option);
        tl->beginLayout();
        height = 0;
    }
    while (true) {
        QTextLine line = tl->createLine();
        if (!line.isValid())
            break;
        line.setLeadingIncluded(true);
        line.setLineWidth(available);
        line.setPosition(QPointF(margin, height));
        height += line.height();
        if (line.leading() < 0)
            height += std::ceil(line.leading());
        ++lines;
        if (double(clock.nsecsElapsed()) / 1e6 >= budgetMs)
            return false;
    }
    tl->endLayout();
    block.setLineCount(block.isVisible() ? tl->lineCount() : 0);
    return true;
}
} // namespace

bool MultiLineField::layOutSome(double budgetMs)
{
    if (!_placing)
        return true;
    if (lineWrapMode() != QPlainTextEdit::WidgetWidth) {
        finishPlacing();
        return true;
    }
    const double width = viewport()->width();
    QElapsedTimer clock;
    clock.start();
    QTextDocument* doc = document();
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    Placing& p = *_placing;
    // Lays out one paragraph, or more of the one begun; false when the time
    // is up first.
    auto layOut = [&](const QTextBlock& b) {
        QTextLayout* tl = b.layout();
        if (b.blockNumber() == p.block) {
            // Laid out whole meanwhile by something that asked for it, or let
            // go (a new width): done, or begun again.
            if (tl->lineCount() != p.lines) {
                if (tl->lineCount() > 0) {
                    p.block = -1;
                    return true;
                }
                p.lines = 0;
            }
        } else if (tl->lineCount() > 0) {
            return true;
        } else {
            p.block = b.blockNumber();
            p.lines = 0;
        }
        if (!layOutInPart(b, width, p.lines, p.height, clock, budgetMs))
            return false;
        p.block = -1;
        return true;
    };
    // What the field shows first, and the last paragraphs, which the scroll
    // bar's range is reckoned from, as far as the field can grow.
    const double shown = std::max(viewport()->height(), largestHeight());
    double top = 0;
    for (QTextBlock b = doc->firstBlock(); b.isValid() && top <= shown; b = b.next()) {
        if (!layOut(b))
            return false;
        top += layout->blockBoundingRect(b).height();
    }
    double bottom = 0;
    for (QTextBlock b = doc->lastBlock(); b.isValid() && bottom <= shown; b = b.previous()) {
        if (!layOut(b))
            return false;
        bottom += layout->blockBoundingRect(b).height();
    }
    finishPlacing();
    return true;
}

void MultiLineField::finishPlacing()
{
    const bool barShownAhead = _placing && _placing->barShownAhead;
    _placing.reset();
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    Q_EMIT layout->documentSizeChanged(layout->documentSize());
    Q_EMIT layout->update();
    viewport()->update();
    if (barShownAhead)
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    _lastHeight = sizeHint().height();
    updateGeometry();
}

void MultiLineField::abandonPlacing()
{
    // What is left is laid out as the field lays out anything, when asked.
    if (_placing)
        finishPlacing();
}

int MultiLineField::prepareGlyphs(int from, double budgetMs)
{
    QElapsedTimer clock;
    clock.start();
    // The font draws a glyph into its cache before the painter clips it, so
    // an image of one pixel takes them all. Same pixel ratio, same origin:
    // the cache holds a glyph per scale and per fraction of a pixel.
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    scratch.setDevicePixelRatio(devicePixelRatioF());
    QPainter p(&scratch);
    p.setPen(palette().color(QPalette::Text));
    const QPointF offset = contentOffset();
    const int shown = viewport()->height();
    int index = 0;
    for (QTextBlock b = firstVisibleBlock(); b.isValid(); b = b.next()) {
        const QRectF r = blockBoundingGeometry(b).translated(offset);
        if (r.top() > shown)
            break;
        const QTextLayout* layout = b.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (r.top() + line.y() > shown)
                break;
            if (index++ < from)
                continue;
            line.draw(&p, r.topLeft());
            if (double(clock.nsecsElapsed()) / 1e6 >= budgetMs)
                return index;
        }
    }
    return -1;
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
    // A placed text takes its height once the lines that show are laid out.
    if (_placing)
        return;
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
    // While a placed text is laid out, a new height waits for the scroll
    // bar's range until it is done: reckoning it now would lay out the last
    // paragraphs, whole.
    if (_placing && event->oldSize().width() == event->size().width())
        return;
    QPlainTextEdit::resizeEvent(event);
    if (event->oldSize().width() != event->size().width())
        updateHeight();
}

} // namespace tevilo
