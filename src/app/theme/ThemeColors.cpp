/*
 * Blends two colours and assembles the style sheet text of the thin scroll bar, keeping no state
 * between calls.
 */
#include "theme/ThemeColors.h"

namespace tevilo::colors {

QColor mix(const QColor& a, const QColor& b, double t)
{
    // With t in 0..1 the result stays between the ends: alpha 0.2 to 1.0 at t = 0.5 gives 0.6.
    auto lerp = [t](double x, double y) { return x + (y - x) * t; };
    return QColor::fromRgbF(float(lerp(a.redF(), b.redF())), float(lerp(a.greenF(), b.greenF())),
                            float(lerp(a.blueF(), b.blueF())), float(lerp(a.alphaF(), b.alphaF())));
}

QString scrollBarStyleSheet(const QString& container, bool inset)
{
    return container + QStringLiteral(" { background: transparent; }") + thinScrollBarStyleSheet(inset);
}

QString thinScrollBarStyleSheet(bool inset)
{
    // Both branches must close the brace opened here. The 3px radius is half the 6px width, which
    // rounds the handle's ends.
    return QStringLiteral("QScrollBar:vertical { background: transparent; width: 6px;")
         + (inset ? QStringLiteral(" margin: 2px 0; }") : QStringLiteral(" }"))
         + QStringLiteral(
               "QScrollBar::handle:vertical { background: rgba(255,255,255,60); border-radius: 3px; min-height: 24px; }"
               "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
               "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }");
}

} // namespace tevilo::colors
