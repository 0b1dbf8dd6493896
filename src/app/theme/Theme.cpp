/*
 * Builds one dark theme and turns it into what Qt takes: fonts, a palette and application-wide
 * settings. The constructor fills the text roles from a table and gives them the scheme's
 * onSurface colour; callers then only get const access to the one instance. applyTo() brings the
 * parts together at the end: it registers the faces, sets the style, then the palette and the
 * default font.
 */
#include "theme/Theme.h"

#include "components/Accessibility.h"
#include "theme/FontLoader.h"

#include <QApplication>
#include <QStyleFactory>

namespace tevilo {

QFont TextStyle::font() const
{
    QFont f = FontLoader::font(family, weight, size);
    // Zero leaves the font's own spacing alone; otherwise the value is in pixels added between
    // letters, so -0.25 tightens by a quarter pixel.
    if (letterSpacing != 0.0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return f;
}

const Theme& Theme::instance()
{
    static const Theme theme;
    return theme;
}

Theme::Theme()
{
    // The standard dark text theme of the current design generation: sizes,
    // weights, letter spacing and line heights; every role in Outfit.
    struct Role { double size; int weight; double spacing; double lineHeight; };
    // Rows stand in TextRole's order, because text() indexes by the enum's value: BodyMedium is 10
    // and gets {14, 400, 0.25, 20}. A new role needs its row at the same position and a larger
    // textRoleCount.
    static constexpr Role roles[textRoleCount] = {
        {57, 400, -0.25, 64}, {45, 400, 0, 52}, {36, 400, 0, 44},
        {32, 400, 0, 40}, {28, 400, 0, 36}, {24, 400, 0, 32},
        {22, 400, 0, 28}, {16, 500, 0.15, 24}, {14, 500, 0.1, 20},
        {16, 400, 0.5, 24}, {14, 400, 0.25, 20}, {12, 400, 0.4, 16},
        {14, 500, 0.1, 20}, {12, 500, 0.5, 16}, {11, 500, 0.5, 16},
    };
    for (int i = 0; i < textRoleCount; ++i) {
        TextStyle& s = _text[size_t(i)];
        s.family = QStringLiteral("Outfit");
        s.size = roles[i].size;
        s.weight = roles[i].weight;
        s.letterSpacing = roles[i].spacing;
        // The table's line height is in pixels, the style's a multiple: 20 / 14 is about 1.43.
        // font() does not carry it, so whoever lays out the text applies it.
        s.height = roles[i].lineHeight / roles[i].size;
        s.color = _colors.onSurface;
    }
}

QPalette Theme::palette() const
{
    QPalette p;
    const QColor bg = QColor::fromRgba(_colors.background);
    const QColor surface = QColor::fromRgba(_colors.surface);
    const QColor on = QColor::fromRgba(_colors.onSurface);
    const QColor primary = QColor::fromRgba(_colors.primary);
    p.setColor(QPalette::Window, bg);
    p.setColor(QPalette::WindowText, on);
    p.setColor(QPalette::Base, surface);
    p.setColor(QPalette::AlternateBase, bg.lighter(120));
    p.setColor(QPalette::Text, on);
    p.setColor(QPalette::PlaceholderText, QColor::fromRgba(colors::mediumWhite));
    p.setColor(QPalette::Button, QColor(0x1E, 0x23, 0x2A));
    p.setColor(QPalette::ButtonText, on);
    p.setColor(QPalette::BrightText, QColor::fromRgba(_colors.error));
    p.setColor(QPalette::Highlight, primary);
    p.setColor(QPalette::HighlightedText, QColor::fromRgba(_colors.onPrimary));
    p.setColor(QPalette::Link, primary);
    p.setColor(QPalette::ToolTipBase, QColor::fromRgba(_colors.inverseSurface));
    p.setColor(QPalette::ToolTipText, QColor::fromRgba(_colors.onInverseSurface));
    // Setting a role without a group fills all groups, so these disabled colours must come after
    // the general ones or be overwritten.
    p.setColor(QPalette::Disabled, QPalette::Text, QColor::fromRgba(colors::disabledWhite));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor::fromRgba(colors::disabledWhite));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor::fromRgba(colors::disabledWhite));
    return p;
}

void Theme::applyTo(QApplication& app) const
{
    FontLoader::ensureLoaded();
    installAccessibility();
    // One dark look whatever the system's appearance: a neutral style with
    // our own palette, never the platform's light one.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(fusion);
    app.setPalette(palette());
    app.setFont(text(TextRole::BodyMedium).font());
    app.setApplicationDisplayName(title());
}

} // namespace tevilo
