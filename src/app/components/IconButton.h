#pragma once

#include <QAbstractButton>
#include <QColor>

namespace tevilo {

// A round icon button: one Material Icons glyph in a colour, a soft circle of
// that colour on hover and press. Its tooltip is also its accessible name.
class IconButton : public QAbstractButton
{
    Q_OBJECT
public:
    IconButton(char16_t icon, double iconSize, QColor color, const QString& tooltip, QWidget* parent = nullptr);

    // Pushes (a toggle's owner swaps the glyph and its colour with its state).
    void setIcon(char16_t icon);
    void setColor(QColor color);
    void setTooltip(const QString& tooltip);
    char16_t icon() const { return _icon; }
    QColor color() const { return _color; }
    double iconSize() const { return _iconSize; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    char16_t _icon;
    double _iconSize;
    QColor _color;
};

} // namespace tevilo
