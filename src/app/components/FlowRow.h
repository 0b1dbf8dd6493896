#pragma once

#include <QWidget>

namespace tevilo {

// Lays its children left to right, `spacing` apart, and wraps onto further
// lines `lineSpacing` apart when a line is full.
class FlowRow : public QWidget
{
    Q_OBJECT
public:
    FlowRow(int spacing, int lineSpacing, QWidget* parent = nullptr);
    void addWidget(QWidget* w);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int place(int width, bool apply) const;
    QList<QWidget*> _items;
    int _spacing;
    int _lineSpacing;
};

} // namespace tevilo
