/*
 * Shows one word by keeping its layout in step with the word, the style and the widget's width. A
 * changed word or style and a resize both go through relayout(); painting, the word's box and the
 * painted rectangle all read its result, so they agree. The parent is asked to lay out again when
 * the sizes it relies on change.
 */
#include "screens/reader/WordDisplay.h"

#include <QPainter>
#include <QPaintEvent>

#include <cmath>

namespace tevilo {

WordDisplay::WordDisplay(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void WordDisplay::_buildAlignedWord(const QString& word, const WordStyle& style)
{
    if (word == _word && style == _style)
        return;
    // Taken before the members change: the old rectangle is needed to erase the previous word, the
    // old sizes to tell whether the parent must lay out again.
    const QRect before = paintedRect();
    const QSizeF boxBefore = _layout.boxSize();
    const QSize hintBefore = sizeHint();
    _word = word;
    _style = style;
    // The unshrunk word, worked out once per word and style.
    const AlignedWord natural = AlignedWord::layout(_word, _style, 0.0);
    _natural = natural.isEmpty()
                   ? QSize(0, 0)
                   : QSize(int(std::ceil(natural.widths().total())), int(std::ceil(1.5 * _style.fontSize)));
    relayout();
    if (_layout.boxSize() != boxBefore || sizeHint() != hintBefore)
        updateGeometry();
    const QRect dirty = before | paintedRect();
    if (!dirty.isEmpty())
        update(dirty);
}

void WordDisplay::relayout()
{
    _layout = AlignedWord::layout(_word, _style, width());
}

QRectF WordDisplay::wordBox() const
{
    if (_layout.isEmpty())
        return {};
    const QSizeF box = _layout.boxSize();
    // A box 60 high in a widget 100 high starts at y 20; in a widget 40 high it starts at -10.
    return QRectF(QPointF(0.0, (height() - box.height()) / 2.0), box);
}

QRect WordDisplay::paintedRect() const
{
    if (_layout.isEmpty())
        return {};
    return _layout.paintedRect().translated(wordBox().topLeft()).toAlignedRect();
}

int WordDisplay::heightForWidth(int width) const
{
    // A parent may ask about widths the widget does not have; those are laid out aside, leaving
    // _layout as it is.
    const AlignedWord probe = width == this->width() ? _layout : AlignedWord::layout(_word, _style, width);
    return probe.isEmpty() ? 0 : int(std::ceil(probe.boxSize().height()));
}

QSize WordDisplay::sizeHint() const
{
    return _natural;
}

void WordDisplay::paintEvent(QPaintEvent*)
{
    if (_layout.isEmpty())
        return;
    QPainter painter(this);
    _layout.paint(painter, wordBox().topLeft());
}

void WordDisplay::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A new width moves the focus point and may change the shrink, and so the
    // height the parent should give.
    const QSizeF before = _layout.boxSize();
    relayout();
    if (_layout.boxSize().height() != before.height())
        updateGeometry();
}

} // namespace tevilo
