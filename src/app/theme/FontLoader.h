#pragma once

#include <QFont>
#include <QList>
#include <QString>

namespace tevilo {

// The fonts that ship inside Tevilo. Each face is registered once, when it is
// first asked for (the reading fonts only when the reader needs them),
// straight from the resources. A family is asked for by its
// name and a weight, and a weight that the family lacks falls back to the
// nearest weight it has (Roboto Mono and Oswald stop at 700, so 900 gives 700).
class FontLoader
{
public:
    // Registers the faces the start screen draws with (Outfit at weights
    // 400, 500 and 700, and the icons) ahead of their first use.
    static void ensureLoaded();

    // A font of the family at the given weight (100..900) and pixel size.
    // An unknown family falls back to Outfit.
    static QFont font(const QString& family, int weight, double pixelSize);

    // The weights that the family ships, lightest first.
    static QList<int> weights(const QString& family);
    // The weight that font() really uses for a requested one.
    static int effectiveWeight(const QString& family, int weight);

    // The icon font (Material Icons) at a pixel size; icons are code points.
    static QFont iconFont(double pixelSize);

    static QStringList families();

    // Sets a size in logical pixels that may have a fraction.
    static void setPixelSizeF(QFont& font, double pixelSize);
};

namespace icons {
constexpr char16_t close = 0xE5CD;
constexpr char16_t uploadFile = 0xE9FC;
constexpr char16_t replay = 0xE042;
constexpr char16_t speed = 0xE9E4;
constexpr char16_t formatSize = 0xE245;
constexpr char16_t check = 0xE5CA;
constexpr char16_t palette = 0xE40A;
constexpr char16_t tune = 0xE429;
constexpr char16_t expandMore = 0xE5CF;
constexpr char16_t centerFocusStrong = 0xE3B4;
constexpr char16_t fitScreen = 0xEA10;
constexpr char16_t visibility = 0xE8F4;
constexpr char16_t add = 0xE145;
constexpr char16_t fullscreen = 0xE5D0;
constexpr char16_t fullscreenExit = 0xE5D1;
constexpr char16_t gridOn = 0xE3EC;
constexpr char16_t gridOff = 0xE3EB;
constexpr char16_t exitToApp = 0xE879;
constexpr char16_t style = 0xE41D;
constexpr char16_t addCircleOutline = 0xE148;
} // namespace icons

} // namespace tevilo
