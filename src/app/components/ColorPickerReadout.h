#pragma once

#include <QAbstractButton>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace tevilo::colorpicker {

// One format of the read-out's segmented selector (RGB, HSV, HSL): a
// checkable button that shows the format the picker is in and asks for its
// own with a click.
class Segment : public QAbstractButton
{
    Q_OBJECT
public:
    std::function<void(int)> onChoose;
    int index = 0;

    Segment(int i, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

// The segmented selector of the read-out's format: one tab stop, at the
// chosen segment.
class Selector : public QWidget
{
    Q_OBJECT
public:
    QList<Segment*> segments;

    Selector();
    void setCurrent(int current);
    static constexpr int kSegment = 44;

protected:
    void paintEvent(QPaintEvent*) override;
};

// The read-out: four columns of a caption over a value.
class Values : public QWidget
{
    Q_OBJECT
public:
    QStringList captions, values;
    static constexpr int kWidth = 160;

    Values();
    QSize sizeHint() const override { return {kWidth, 36}; }

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace tevilo::colorpicker
