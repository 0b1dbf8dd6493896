/*
 * Wraps items onto lines from one routine, place(), which can either only measure or also
 * position. The height reported for a width and the geometry later applied therefore break lines
 * at the same items. The layout owns its items until takeAt() hands one back.
 */
#include "components/FlowRow.h"

#include <QWidget>

namespace tevilo {

FlowRow::FlowRow(int spacing, int lineSpacing, QWidget* parent)
    : QLayout(parent)
    , _spacing(spacing)
    , _lineSpacing(lineSpacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowRow::~FlowRow()
{
    // takeAt() returns null once the list is empty, which ends the loop.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowRow::addItem(QLayoutItem* item)
{
    _items.append(item);
    invalidate();
}

QLayoutItem* FlowRow::takeAt(int index)
{
    if (index < 0 || index >= _items.size())
        return nullptr;
    QLayoutItem* item = _items.takeAt(index);
    invalidate();
    return item;
}

int FlowRow::place(const QRect& rect, bool apply) const
{
    int x = 0;
    int y = 0;
    int lineHeight = 0;
    for (QLayoutItem* item : _items) {
        if (item->isEmpty())
            continue;
        const QSize s = item->sizeHint();
        // With spacing 8 and width 100, three items 40 wide start at 0, 48 and 96; 96 + 40 passes
        // 100, so the third wraps. Requiring x > 0 lets an item wider than the row stay on its
        // line instead of leaving an empty one above.
        if (x > 0 && x + s.width() > rect.width()) {
            x = 0;
            y += lineHeight + _lineSpacing;
            lineHeight = 0;
        }
        if (apply)
            item->setGeometry(QRect(rect.topLeft() + QPoint(x, y), s));
        x += s.width() + _spacing;
        lineHeight = std::max(lineHeight, s.height());
    }
    return y + lineHeight;
}

int FlowRow::heightForWidth(int width) const
{
    return place(QRect(0, 0, width, 0), false);
}

QSize FlowRow::sizeHint() const
{
    int w = 0;
    for (QLayoutItem* item : _items)
        if (!item->isEmpty())
            w += item->sizeHint().width() + (w > 0 ? _spacing : 0);
    return {w, heightForWidth(w)};
}

QSize FlowRow::minimumSize() const
{
    // The widest single item sets the width.
    int w = 0;
    for (QLayoutItem* item : _items)
        if (!item->isEmpty())
            w = std::max(w, item->sizeHint().width());
    return {w, heightForWidth(w)};
}

void FlowRow::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    place(rect, true);
}

} // namespace tevilo
