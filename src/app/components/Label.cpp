#include "Label.h"

#include "Theme.h"

namespace tevilo {

QLabel* makeLabel(const QString& text, double size, int weight, QRgb color, double letterSpacing)
{
    auto* label = new QLabel(text);
    TextStyle s = Theme::instance().text(TextRole::BodyMedium);
    s.size = size;
    s.weight = weight;
    s.letterSpacing = letterSpacing;
    label->setFont(s.font());
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgba(color));
    label->setPalette(p);
    return label;
}

} // namespace tevilo
