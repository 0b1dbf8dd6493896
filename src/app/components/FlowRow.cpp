#include "FlowRow.h"

#include <QResizeEvent>

namespace tevilo {

FlowRow::FlowRow(int spacing, int lineSpacing, QWidget* parent)
    : QWidget(parent)
    , _spacing(spacing)
    , _lineSpacing(lineSpacing)
{
    QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Preferred);
    sp.setHeightForWidth(true);
    setSizePolicy(sp);
}

void FlowRow::addWidget(QWidget* w)
{
    w->setParent(this);
    _items.append(w);
    w->show();
    updateGeometry();
}

int FlowRow::place(int width, bool apply) const
{
    int x = 0;
    int y = 0;
    int lineHeight = 0;
    for (QWidget* w : _items) {
        const QSize s = w->sizeHint();
        if (x > 0 && x + s.width() > width) {
            x = 0;
            y += lineHeight + _lineSpacing;
            lineHeight = 0;
        }
        if (apply)
            w->setGeometry(x, y, s.width(), s.height());
        x += s.width() + _spacing;
        lineHeight = std::max(lineHeight, s.height());
    }
    return y + lineHeight;
}

int FlowRow::heightForWidth(int width) const
{
    return place(width, false);
}

QSize FlowRow::sizeHint() const
{
    int w = 0;
    for (QWidget* item : _items)
        w += item->sizeHint().width() + (w > 0 ? _spacing : 0);
    return {w, place(w, false)};
}

QSize FlowRow::minimumSizeHint() const
{
    int w = 0;
    for (QWidget* item : _items)
        w = std::max(w, item->sizeHint().width());
    return {w, place(w, false)};
}

void FlowRow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place(width(), true);
}

} // namespace tevilo
