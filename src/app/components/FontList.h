#pragma once

#include <QColor>
#include <QListView>
#include <QStyledItemDelegate>

class QStringListModel;

namespace tevilo {

// One entry of the font list: the family's name drawn in that family at size
// 14, white; the selected family in the accent with a check mark at the end.
class FontListEntry : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit FontListEntry(QObject* parent = nullptr);

    void setSelectedFamily(const QString& family) { _selected = family; }
    void setAccent(QColor accent) { _accent = accent; }

    static constexpr int rowHeight = 40;
    static constexpr double textSize = 14.0;
    static constexpr double checkSize = 16.0;
    static constexpr double padding = 12.0;

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QString _selected;
    QColor _accent;
};

// A scrolling list of font families; rows are painted only as they scroll
// into view. Which family is selected is the owner's to push; a click (or
// Space/Return on the current row) asks for a family with familyChosen.
class FontList : public QListView
{
    Q_OBJECT
public:
    explicit FontList(QWidget* parent = nullptr);

    // Pushes; none emits familyChosen.
    void setFamilies(const QStringList& families);
    void setSelectedFamily(const QString& family);
    void setAccent(QColor accent);
    QStringList families() const;
    QString selectedFamily() const { return _selected; }
    QColor accent() const { return _accent; }
    // Where an entry is, for tests and for scrolling the choice into view.
    QRect entryRect(const QString& family) const;

    QSize sizeHint() const override;

    // A list built afresh in place of another (a rebuilt sheet) starts where
    // that one stood, once it has its size. Without it, a list shows the
    // chosen family when it first appears.
    void keepScrollOffset(int offset);
    int scrollOffset() const;

Q_SIGNALS:
    void familyChosen(const QString& family);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void _settleScroll();
    void _setCurrentQuietly(const QModelIndex& index);

    QStringListModel* _model;
    FontListEntry* _entry;
    QString _selected;
    QColor _accent;
    int _keptOffset = -1;
    bool _revealChosen = true;
};

} // namespace tevilo
