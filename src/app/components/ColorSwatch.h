#pragma once

#include <QAbstractButton>
#include <QColor>

namespace tevilo {

// A 30 × 30 circle of one colour; when selected, a white ring of width 2 lies
// on its edge. A click asks for the colour (clicked); whether it is selected
// is the owner's to push.
class ColorSwatch : public QAbstractButton
{
    Q_OBJECT
public:
    // `name` is read out for the swatch ("Teal"); empty gives the colour's hex.
    ColorSwatch(QColor color, const QString& name = {}, QWidget* parent = nullptr);

    void setColor(QColor color);
    void setSelected(bool selected);
    QColor color() const { return _color; }
    bool isSelected() const { return _selected; }

    static constexpr int diameter = 30;
    static constexpr double ringWidth = 2.0;

    QSize sizeHint() const override { return {diameter, diameter}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor _color;
    bool _selected = false;
};

} // namespace tevilo
