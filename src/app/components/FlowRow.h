#pragma once

#include <QLayout>

namespace tevilo {

// Lays its items left to right, `spacing` apart, and wraps onto further
// lines `lineSpacing` apart when a line is full. Each item keeps its own
// preferred size.
class FlowRow : public QLayout
{
    Q_OBJECT
public:
    FlowRow(int spacing, int lineSpacing, QWidget* parent = nullptr);
    ~FlowRow() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(_items.size()); }
    QLayoutItem* itemAt(int index) const override { return _items.value(index); }
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    int place(const QRect& rect, bool apply) const;
    QList<QLayoutItem*> _items;
    int _spacing;
    int _lineSpacing;
};

} // namespace tevilo
