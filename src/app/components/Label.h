#pragma once

#include <QLabel>
#include <QRgb>

namespace tevilo {

// A line of text in the theme's Outfit family at a size, weight, colour and
// letter spacing of its own: the panels' captions and read-outs.
QLabel* makeLabel(const QString& text, double size, int weight, QRgb color, double letterSpacing = 0.0);

// A label that shows a percentage ("28%"): assistive technology hears it as a
// progress read-out with its value, under the label's accessible name.
class PercentLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
};
QLabel* makePercentLabel(const QString& text, double size, int weight, QRgb color);

} // namespace tevilo
