/*
 * Builds the text labels, passing both kinds through one helper that sets font and colour.
 */
#include "components/Label.h"

#include "theme/Theme.h"

namespace tevilo {

namespace {
void style(QLabel* label, double size, int weight, QRgb color, double letterSpacing)
{
    // What is not overridden below stays as BodyMedium has it.
    TextStyle s = Theme::instance().text(TextRole::BodyMedium);
    s.size = size;
    s.weight = weight;
    s.letterSpacing = letterSpacing;
    label->setFont(s.font());
    // Edits a copy of the label's palette, so its other roles are kept.
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgba(color));
    label->setPalette(p);
}
} // namespace

QLabel* makeLabel(const QString& text, double size, int weight, QRgb color, double letterSpacing)
{
    // Made without a parent: the caller must place or delete it.
    auto* label = new QLabel(text);
    style(label, size, weight, color, letterSpacing);
    return label;
}

QLabel* makePercentLabel(const QString& text, double size, int weight, QRgb color)
{
    auto* label = new PercentLabel(text);
    style(label, size, weight, color, 0.0);
    return label;
}

} // namespace tevilo
