#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QImage>

namespace tevilo {

// A flat text button with an optional leading icon: the label and the icon in
// one colour, a soft overlay of that colour on hover and press, rounded ends.
// The icon and the label are drawn once into an image and copied at every
// paint: laying out and drawing two runs of text cost a full repaint more
// than all the rest of the button.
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
    // The icon and the label in `colour`, at this size and pixel ratio.
    const QImage& _labelImage(QColor colour, qreal dpr);
    // The colour the icon and the label are drawn in: dimmed when disabled.
    QColor _labelColourNow() const;

    char16_t _icon;
    QColor _fg;
    QFont _labelFont;
    QFont _iconFont;
    QImage _label;
    QColor _labelColour;
    QString _labelText;
};

} // namespace tevilo
