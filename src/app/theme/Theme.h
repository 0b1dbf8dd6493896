#pragma once

#include "theme/ThemeColors.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

#include <array>

namespace tevilo {

// The application's one theme: a dark colour scheme and a text theme whose
// fifteen roles are the standard dark roles in the Outfit family.
struct ColorScheme {
    QRgb primary = colors::accent;
    QRgb onPrimary = 0xFF000000;
    QRgb secondary = 0xFFF2A766;  // amber
    QRgb onSecondary = 0xFF000000;
    QRgb error = 0xFFCF6679;
    QRgb onError = 0xFF000000;
    QRgb surface = 0xFF070A10;    // near-black blue
    QRgb onSurface = 0xFFFFFFFF;
    QRgb background = 0xFF121212;
    QRgb onBackground = 0xFFFFFFFF;
    // derived roles
    QRgb inverseSurface = 0xFFE6E1E5;
    QRgb onInverseSurface = 0xFF1C1B1F;
    QRgb outline = 0xFF938F99;
};

enum class TextRole {
    DisplayLarge, DisplayMedium, DisplaySmall,
    HeadlineLarge, HeadlineMedium, HeadlineSmall,
    TitleLarge, TitleMedium, TitleSmall,
    BodyLarge, BodyMedium, BodySmall,
    LabelLarge, LabelMedium, LabelSmall,
};
constexpr int textRoleCount = 15;

struct TextStyle {
    QString family;
    double size = 14.0;      // logical pixels
    int weight = 400;
    double letterSpacing = 0.0;
    double height = 1.0;     // line height as a multiple of the size
    QRgb color = 0xFFFFFFFF;

    QFont font() const;
};

class Theme
{
public:
    static const Theme& instance();

    const ColorScheme& colors() const { return _colors; }
    const TextStyle& text(TextRole role) const { return _text[size_t(role)]; }
    QString title() const { return QStringLiteral("Tevilo"); }

    QPalette palette() const;
    // Applies the palette, the body font and the widget style to the application.
    void applyTo(class QApplication& app) const;

private:
    Theme();
    ColorScheme _colors;
    std::array<TextStyle, textRoleCount> _text;
};

} // namespace tevilo
