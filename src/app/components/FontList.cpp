/*
 * Shows font families in a list view whose delegate draws each row, and reports choices without
 * applying them: a click or key emits familyChosen, and the mark moves only when
 * setSelectedFamily() is called. The view and its delegate hold the same selected family and
 * accent, pushed together by the setters. The starting scroll position is settled in steps,
 * because the scroll range may not be ready at first: _settleScroll() runs on range changes and on
 * show until a kept offset or the chosen row has been reached, or the user scrolls.
 */
#include "components/FontList.h"

#include "components/FocusRing.h"
#include "theme/FontLoader.h"
#include "theme/Theme.h"
#include "theme/ThemeColors.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStringListModel>
#include <QWheelEvent>

namespace tevilo {

FontListEntry::FontListEntry(QObject* parent)
    : QStyledItemDelegate(parent)
    , _accent(QColor::fromRgba(Theme::instance().colors().primary))
{
}

void FontListEntry::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QString family = index.data(Qt::DisplayRole).toString();
    // The chosen row is matched by family name, as the view's own selection is switched off.
    const bool selected = family == _selected;
    const QRectF r = option.rect;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    if (option.state & (QStyle::State_MouseOver)) {
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(255, 255, 255, 12));
        p->drawRoundedRect(r, 8, 8);
    }
    const QColor fg = selected ? _accent : QColor(Qt::white);
    // The selected row gives up room for the check mark. In a row 200 wide starting at 0, text
    // runs from 12 to 160 when selected (200 - 12 - 28) and to 188 otherwise; longer names are
    // elided.
    const double textRight = r.right() - padding - (selected ? checkSize + padding : 0.0);
    p->setPen(fg);
    const QFont f = FontLoader::font(family, 400, textSize);
    p->setFont(f);
    const QRectF textRect(r.left() + padding, r.top(), std::max(0.0, textRight - r.left() - padding), r.height());
    p->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(f).elidedText(family, Qt::ElideRight, int(textRect.width())));
    if (selected) {
        p->setFont(FontLoader::iconFont(checkSize));
        p->drawText(QRectF(r.right() - padding - checkSize, r.top(), checkSize, r.height()), Qt::AlignCenter,
                    QString(QChar(icons::check)));
    }
    // The view sets State_HasFocus on its current row, and showsFocusRing() adds the keyboard
    // condition. The inset of 1 keeps the two-pixel ring inside the row.
    if ((option.state & QStyle::State_HasFocus) && option.widget && showsFocusRing(option.widget))
        paintFocusRing(*p, r.adjusted(1, 1, -1, -1), 8);
    p->restore();
}

QSize FontListEntry::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return {160, rowHeight};
}

FontList::FontList(QWidget* parent)
    : QListView(parent)
    , _model(new QStringListModel(this))
    , _entry(new FontListEntry(this))
    , _accent(QColor::fromRgba(Theme::instance().colors().primary))
{
    setAccessibleName(tr("Font family"));
    setModel(_model);
    setItemDelegate(_entry);
    // Holds because the delegate's sizeHint() is the same for every row; rows of varying height
    // would need this turned off.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    // The list lies on glass: no base fill of its own.
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(colors::scrollBarStyleSheet(QStringLiteral("QListView")));
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { _settleScroll(); });
    // Once the user scrolls, nothing kept or revealed moves the list again.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] {
        // Scroll bar changes made through setValue() do not raise actionTriggered, so the moves in
        // _settleScroll() do not cancel themselves here.
        _keptOffset = -1;
        _revealChosen = false;
    });
    connect(this, &QListView::clicked, this, [this](const QModelIndex& index) {
        Q_EMIT familyChosen(index.data(Qt::DisplayRole).toString());
    });
}

void FontList::setFamilies(const QStringList& families)
{
    // Setting the string list resets the model, which would lose the current row; an equal list
    // skips that.
    if (families == _model->stringList())
        return;
    _model->setStringList(families);
    // The size hint depends on the number of rows.
    updateGeometry();
}

QStringList FontList::families() const
{
    return _model->stringList();
}

void FontList::setSelectedFamily(const QString& family)
{
    if (family == _selected)
        return;
    _selected = family;
    _entry->setSelectedFamily(family);
    viewport()->update();
}

void FontList::setAccent(QColor accent)
{
    // The view and the delegate both start from the theme's primary colour, so returning early
    // leaves them in step.
    if (accent == _accent)
        return;
    _accent = accent;
    _entry->setAccent(accent);
    viewport()->update();
}

QRect FontList::entryRect(const QString& family) const
{
    // The rectangle is in viewport coordinates and moves with scrolling; an unknown family gives
    // an empty one.
    const int row = int(_model->stringList().indexOf(family));
    return row < 0 ? QRect() : visualRect(_model->index(row));
}

QSize FontList::sizeHint() const
{
    // Asks for the full height of all rows, 200 for five families, and for one row when the list
    // is empty.
    return {200, FontListEntry::rowHeight * std::max<int>(1, int(_model->rowCount()))};
}

void FontList::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With no current row the key goes on to the base class; otherwise it is consumed here.
        if (currentIndex().isValid()) {
            Q_EMIT familyChosen(currentIndex().data(Qt::DisplayRole).toString());
            return;
        }
        break;
    default:
        break;
    }
    QListView::keyPressEvent(event);
}

void FontList::keepScrollOffset(int offset)
{
    // A negative offset becomes 0, which still counts as kept: the list then stays at the top and
    // the chosen family is not revealed.
    _keptOffset = std::max(0, offset);
    _revealChosen = false;
    _settleScroll();
}

int FontList::scrollOffset() const
{
    return verticalScrollBar()->value();
}

void FontList::_settleScroll()
{
    QScrollBar* bar = verticalScrollBar();
    // A kept offset takes precedence over revealing the choice. With 400 kept and a maximum of
    // 120, the bar stands at 120 and 400 is remembered; once the range reaches 400 or more, the
    // bar goes there and the offset is dropped.
    if (_keptOffset >= 0) {
        bar->setValue(std::min(_keptOffset, bar->maximum()));
        // Kept until the list is long enough to stand there.
        if (bar->maximum() >= _keptOffset && viewport()->height() > 0)
            _keptOffset = -1;
        return;
    }
    const int row = int(_model->stringList().indexOf(_selected));
    if (_revealChosen && isVisible() && viewport()->height() > 0 && row >= 0) {
        scrollTo(_model->index(row), QAbstractItemView::EnsureVisible);
        // With a maximum of 0 the list could not have scrolled, so the flag stays set for the next
        // range change. Row 0 needs no scrolling and is done at once.
        if (bar->maximum() > 0 || row == 0)
            _revealChosen = false;
    }
}

void FontList::showEvent(QShowEvent* event)
{
    QListView::showEvent(event);
    // The range may have settled while the list was hidden, when nothing is revealed, so showing
    // it tries again.
    _settleScroll();
}

void FontList::_setCurrentQuietly(const QModelIndex& index)
{
    // A current row that changes scrolls it into view; here the list stays.
    const bool scrolls = hasAutoScroll();
    setAutoScroll(false);
    // The offset is also put back by hand, in case changing the row moves it anyway.
    const int at = verticalScrollBar()->value();
    setCurrentIndex(index);
    verticalScrollBar()->setValue(at);
    setAutoScroll(scrolls);
}

void FontList::focusInEvent(QFocusEvent* event)
{
    // The keyboard starts from the chosen family, not from the top. Not on a
    // click: moving there scrolls the list under the pointer before the press
    // lands, and the press would pick whatever entry then lies beneath it.
    // Nor when the focus is handed back after a rebuild: the list stays put.
    const int row = int(_model->stringList().indexOf(_selected));
    // Tab and Backtab may scroll the chosen row into view, while other reasons set it without
    // moving the list. A family that is not in the list leaves the current row as it is.
    if (event->reason() != Qt::MouseFocusReason && row >= 0 && currentIndex().row() != row) {
        if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
            setCurrentIndex(_model->index(row));
        else
            _setCurrentQuietly(_model->index(row));
    }
    QListView::focusInEvent(event);
}

void FontList::wheelEvent(QWheelEvent* event)
{
    // At either end the wheel goes on to scroll the panel around the list.
    QScrollBar* bar = verticalScrollBar();
    const int dy = event->angleDelta().y();
    // An ignored wheel event passes to the parent. When everything fits, minimum and maximum are
    // equal, so both directions pass on.
    if ((dy > 0 && bar->value() == bar->minimum()) || (dy < 0 && bar->value() == bar->maximum())) {
        event->ignore();
        return;
    }
    QListView::wheelEvent(event);
}

} // namespace tevilo
