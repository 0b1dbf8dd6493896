#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>

namespace tevilo {

// A flat text button with an optional leading icon: the label and the icon in
// one colour, a soft overlay of that colour on hover and press, rounded ends.
class TextIconButton : public QAbstractButton
{
    Q_OBJECT
public:
    TextIconButton(char16_t icon, const QString& label, QColor foreground, QWidget* parent = nullptr);

    void setForeground(QColor c);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Return and Enter press the button as Space does.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The colour the icon and the label are drawn in: dimmed when disabled.
    QColor _labelColourNow() const;

    char16_t _icon;
    QColor _fg;
    QFont _labelFont;
    QFont _iconFont;
};

} // namespace tevilo
