#include "FontLoader.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QHash>
#include <QMap>
#include <QRegularExpression>

#include <cstdlib>

namespace tevilo {
namespace {

struct Face {
    QString registered; // the family name as the font database knows it
};

struct Registry {
    // family -> weight -> face
    QHash<QString, QMap<int, Face>> families;
    QString iconFamily;
    bool loaded = false;
};

Registry& registry()
{
    static Registry r;
    return r;
}

// "PlayfairDisplay" -> "Playfair Display", "RobotoMono" -> "Roboto Mono"
QString familyFromStem(const QString& stem)
{
    QString out;
    for (qsizetype i = 0; i < stem.size(); ++i) {
        if (i > 0 && stem[i].isUpper() && stem[i - 1].isLower())
            out += QLatin1Char(' ');
        out += stem[i];
    }
    return out;
}

// The resolution Qt resolves point sizes with when no device is named; the
// same rule as Qt's own default, from public API.
double fontDpi()
{
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return 96.0;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return double(qRound(screen->logicalDotsPerInchY()));
    return 96.0;
}

} // namespace

void FontLoader::setPixelSizeF(QFont& font, double pixelSize)
{
    // QFont keeps pixel sizes as integers; a fractional size (a shrunk word,
    // a slider value) goes in as points, so that it is not rounded. Qt turns
    // points into pixels at the font resolution of the primary screen (96 on
    // Linux, 72 on macOS; images take the same by default), so the points are
    // worked out at that resolution: a fixed 96 drew every fractional size a
    // quarter too small on macOS.
    if (pixelSize <= 0.0)
        pixelSize = 1.0;
    if (pixelSize == double(int(pixelSize)))
        font.setPixelSize(int(pixelSize));
    else
        font.setPointSizeF(pixelSize * 72.0 / fontDpi());
}

void FontLoader::ensureLoaded()
{
    Registry& r = registry();
    if (r.loaded)
        return;
    r.loaded = true;
    static const QRegularExpression nameRe(QStringLiteral("^([A-Za-z]+)_(\\d00)[A-Za-z]+\\.ttf$"));
    const QDir dir(QStringLiteral(":/fonts"));
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const int id = QFontDatabase::addApplicationFont(dir.filePath(file));
        if (id < 0)
            continue;
        const QStringList fams = QFontDatabase::applicationFontFamilies(id);
        if (fams.isEmpty())
            continue;
        if (file.startsWith(QLatin1String("MaterialIcons"))) {
            r.iconFamily = fams.first();
            continue;
        }
        const auto m = nameRe.match(file);
        if (!m.hasMatch())
            continue;
        const QString family = familyFromStem(m.captured(1));
        const int weight = m.captured(2).toInt();
        r.families[family].insert(weight, Face{fams.first()});
    }
}

QList<int> FontLoader::weights(const QString& family)
{
    ensureLoaded();
    return registry().families.value(family).keys();
}

QStringList FontLoader::families()
{
    ensureLoaded();
    QStringList out = registry().families.keys();
    out.sort();
    return out;
}

int FontLoader::effectiveWeight(const QString& family, int weight)
{
    const QList<int> ws = weights(family);
    if (ws.isEmpty())
        return weight;
    int best = ws.first();
    for (int w : ws) {
        const int d = std::abs(w - weight);
        const int bd = std::abs(best - weight);
        // on a tie the heavier face wins for bold requests, the lighter otherwise
        if (d < bd || (d == bd && (weight >= 500 ? w > best : w < best)))
            best = w;
    }
    return best;
}

QFont FontLoader::font(const QString& family, int weight, double pixelSize)
{
    ensureLoaded();
    const Registry& r = registry();
    QString fam = r.families.contains(family) ? family : QStringLiteral("Outfit");
    const int w = effectiveWeight(fam, weight);
    const QString registered = r.families.value(fam).value(w).registered;
    QFont f(registered.isEmpty() ? fam : registered);
    f.setWeight(QFont::Weight(w));
    setPixelSizeF(f, pixelSize);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    return f;
}

QFont FontLoader::iconFont(double pixelSize)
{
    ensureLoaded();
    QFont f(registry().iconFamily.isEmpty() ? QStringLiteral("Material Icons") : registry().iconFamily);
    setPixelSizeF(f, pixelSize);
    return f;
}

} // namespace tevilo
