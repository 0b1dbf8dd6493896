/*
 * Slides a panel up from the host's bottom edge and lets the user drag it away, and adds a box
 * that caps its child's height. The panel's place comes from layoutPanel() alone, which combines
 * the overlay's presence with the drag offset. The mouse handlers change only the offset, until a
 * release either turns it into presence and closes the sheet or sets it back to 0. rebuild() swaps
 * the content and then lays out again, as the height follows the content.
 */
#include "components/BottomSheet.h"

#include "components/Animations.h"
#include "components/FocusRing.h"
#include "components/FontList.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace tevilo {

// The panel itself: a column that holds the content, over a fill with rounded upper corners. A
// fully transparent background paints nothing.
class BottomSheet::Sheet : public QWidget
{
public:
    Sheet(const Style& style, QWidget* parent)
        : QWidget(parent)
        , _style(style)
    {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (_style.background.alpha() == 0)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double r = _style.topRadius;
        const QRectF b = rect();
        QPainterPath path;
        path.moveTo(b.left(), b.bottom() + 1);
        path.lineTo(b.left(), b.top() + r);
        // Angles run anticlockwise from three o'clock, so 180 swept by -90 goes from the left edge
        // over to the top edge. A radius of 28 needs a box 56 wide.
        path.arcTo(QRectF(b.left(), b.top(), 2 * r, 2 * r), 180, -90);
        path.lineTo(b.right() + 1 - r, b.top());
        path.arcTo(QRectF(b.right() + 1 - 2 * r, b.top(), 2 * r, 2 * r), 90, -90);
        path.lineTo(b.right() + 1, b.bottom() + 1);
        path.closeSubpath();
        p.fillPath(path, _style.background);
    }

private:
    Style _style;
};

BottomSheet* BottomSheet::open(QWidget* host, Builder builder, const Style& style)
{
    auto* sheet = new BottomSheet(host, std::move(builder), style);
    // Filled before it is presented, so that layoutPanel() has a content height to work with.
    sheet->rebuild();
    sheet->present();
    return sheet;
}

BottomSheet::BottomSheet(QWidget* host, Builder builder, const Style& style)
    : ModalOverlay(host, slideMs)
    , _builder(std::move(builder))
    , _style(style)
    , _sheet(new Sheet(style, this))
{
    setAccessibleName(tr("Sheet"));
}

QWidget* BottomSheet::panel() const
{
    return _sheet;
}

QWidget* BottomSheet::sheet() const
{
    return _sheet;
}

void BottomSheet::rebuild()
{
    if (isClosing())
        return;
    // Focus is remembered as a place, not a widget, because the widget that holds it goes with the
    // old content.
    const int focus = focusPlaceWithin(_content);
    // Lists in the new content start where their counterparts stood.
    QList<int> offsets;
    if (_content)
        for (const FontList* list : _content->findChildren<FontList*>())
            offsets.append(list->scrollOffset());
    QWidget* old = _content;
    // A builder that captured `this` may outlive the sheet in the content's
    // handlers; a weak pointer turns a late rebuild into nothing.
    QPointer<BottomSheet> self(this);
    _content = _builder ? _builder([self] {
        if (self)
            self->rebuild();
    }) : nullptr;
    if (old) {
        _sheet->layout()->removeWidget(old);
        old->hide();
        // The old content may be the sender of the change that asked for
        // this rebuild; it goes once that signal has returned.
        old->deleteLater();
    }
    if (_content) {
        _sheet->layout()->addWidget(_content);
        _content->show();
    }
    if (_content) {
        const QList<FontList*> lists = _content->findChildren<FontList*>();
        // Lists are matched by their order in the search: with three before and two now, the first
        // two offsets are used and the third is dropped.
        for (qsizetype i = 0; i < std::min(lists.size(), offsets.size()); ++i)
            lists[i]->keepScrollOffset(offsets[i]);
    }
    layoutPanel();
    restoreFocusPlace(_content, focus);
}

int BottomSheet::_sheetHeight() const
{
    int wanted = 0;
    if (_content) {
        // As a layout would size it: its hint within its own limits, where
        // explicit limits (a fixed height) beat the hinted ones.
        const int minH = _content->minimumHeight() > 0 ? _content->minimumHeight()
                                                       : std::max(0, _content->minimumSizeHint().height());
        // The upper bound is raised to at least minH, since std::clamp is undefined when its
        // bounds cross.
        wanted = std::clamp(_content->sizeHint().height(), minH, std::max(minH, _content->maximumHeight()));
    }
    // A host 800 high with a fraction of 9/16 allows 450: content that wants 600 gets 450, content
    // that wants 300 keeps 300.
    const int limit = int(std::floor(height() * _style.maxHeightFraction));
    return std::min(wanted, limit);
}

void BottomSheet::layoutPanel()
{
    const int w = std::min(width(), _style.maxWidth);
    const int h = _sheetHeight();
    // The sheet keeps its full height and is only shifted. In a host 800 high, a sheet of 400
    // fully present and dragged by 100 shows 300, so its top is at 500 and the rest hangs below
    // the edge.
    const double shown = h * presence() - _dragOffset;
    const int y = height() - int(std::lround(std::max(0.0, shown)));
    _sheet->setGeometry((width() - w) / 2, y, w, h);
}

void BottomSheet::panelPress(QMouseEvent* event)
{
    _dragging = true;
    _dragStartY = event->position().y() + _dragOffset;
    _lastY = event->position().y();
    _speed = 0.0;
    _lastMoveAt = event->timestamp();
}

void BottomSheet::panelMove(QMouseEvent* event)
{
    if (!_dragging)
        return;
    const double y = event->position().y();
    // The speed between the events' own times, when the pointer moved, not
    // when the events happened to be handled.
    const double dt = double(std::max<qint64>(1, qint64(event->timestamp() - _lastMoveAt))) / 1000.0;
    _lastMoveAt = event->timestamp();
    // 8 pixels in 10 ms make 800 per second, enough for a flick. Events with equal times count as
    // 1 ms apart, which avoids a division by zero.
    _speed = (y - _lastY) / dt;
    _lastY = y;
    // Pulling upward stops at 0, so the sheet never rises above its open place.
    _dragOffset = std::max(0.0, y - _dragStartY);
    layoutPanel();
}

void BottomSheet::panelRelease(QMouseEvent* event)
{
    if (!_dragging)
        return;
    // A release at a new height counts as a last move. At the same height panelMove() would work
    // out a speed of 0 and lose the flick, so it is not called.
    if (event->position().y() != _lastY)
        panelMove(event);
    else if (qint64(event->timestamp() - _lastMoveAt) > 100)
        _speed = 0.0;   // the finger rested before it let go: no flick
    _dragging = false;
    const double h = _sheetHeight();
    const bool far = h > 0 && _dragOffset > h / 3.0;
    // The offset must be above 0 too: a quick downward stroke that has not yet moved the sheet
    // does not close it.
    const bool flick = _speed > flickSpeed && _dragOffset > 0;
    if (far || flick) {
        // The slide out starts where the finger left the sheet.
        const double at = h > 0 ? std::max(0.0, 1.0 - _dragOffset / h) : 0.0;
        // The drag passes into the presence: a sheet of 400 dragged by 100 goes on from 0.75,
        // which shows the same 300. Keeping the offset as well would take the drag off twice in
        // layoutPanel().
        _dragOffset = 0.0;
        presenceValue()->jumpTo(at);
        close();
        return;
    }
    _dragOffset = 0.0;
    layoutPanel();
}

// ---------------------------------------------------------------------------

HeightConstrainedContainer::HeightConstrainedContainer(QWidget* child, double maxHeight, QWidget* parent)
    : QWidget(parent)
    , _child(child)
    , _maxHeight(std::max(0.0, maxHeight))
{
    setMinimumHeight(0);
    // The cap is rounded down to whole pixels and read back through maximumHeight() below.
    setMaximumHeight(int(std::floor(_maxHeight)));
    if (_child) {
        _child->setParent(this);
        _child->show();
    }
}

QSize HeightConstrainedContainer::sizeHint() const
{
    if (!_child)
        return {0, 0};
    // A widget without a hint reports -1, which the last step raises to 0.
    const QSize hint = _child->sizeHint().expandedTo(_child->minimumSize()).expandedTo(QSize(0, 0));
    return {hint.width(), std::min(hint.height(), maximumHeight())};
}

QSize HeightConstrainedContainer::minimumSizeHint() const
{
    // The height of 0 lets a layout squeeze the box below what the child asks for.
    return {_child ? _child->minimumSizeHint().width() : 0, 0};
}

void HeightConstrainedContainer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // No layout manages the child, so it is sized by hand here.
    if (_child)
        _child->setGeometry(0, 0, width(), std::min(height(), maximumHeight()));
}

} // namespace tevilo
