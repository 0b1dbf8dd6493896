#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QImage>

namespace tevilo {

// A raised button with a stadium shape and a soft shadow under it. Disabled,
// it lies flat in a faint fill with a faint label and ignores presses. The
// shadow with the body is drawn once into an image and copied at every
// paint; the label is drawn as it is.
class RaisedButton : public QAbstractButton
{
    Q_OBJECT
public:
    struct Style {
        QColor background;
        QColor foreground;
        QFont font;
        double elevation = 2.0;
        int minHeight = 40;
        int padH = 24;
    };
    RaisedButton(const QString& label, Style style, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    const Style& style() const { return _style; }
    // The room kept below the button's body for its shadow.
    int shadowRoom() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Return and Enter press the button as Space does.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Only the pill takes presses and hover: the room kept for its shadow
    // below and around it is not the button.
    bool hitButton(const QPoint& pos) const override;
    bool event(QEvent* event) override;

private:
    QRectF body() const;
    Style _style;
    QImage _raised; // the shadow with the body over it
    double _raisedElevation = -1.0;
    bool _hovered = false; // the pointer is over the pill
};

} // namespace tevilo
