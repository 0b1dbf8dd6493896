#include "theme/FontLoader.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QHash>
#include <QMap>
#include <QResource>

#include <cstdlib>
#include <initializer_list>

namespace tevilo {
namespace {

struct Face {
    QString file;       // the resource that holds it
    QString registered; // the family name as the font database knows it, once registered
};

struct Registry {
    // family -> weight -> face
    QHash<QString, QMap<int, Face>> families;
    QString iconFile;
    QString iconFamily;
    bool indexed = false;
    bool iconRegistered = false;
};

Registry& registry()
{
    static Registry r;
    return r;
}

// The faces that src/app/CMakeLists.txt packages under :/fonts, named
// <Stem>_<weight><Style>.ttf. They are known from this table rather than by
// listing the folder: listing reads every file's header, and the system maps
// a library's pages in large runs around each byte read, so a listing made
// every font resident.
struct Shipped
{
    const char* family;
    const char* stem;
    std::initializer_list<int> weights;
};
const Shipped shipped[] = {
    {"Outfit", "Outfit", {100, 200, 300, 400, 500, 600, 700, 800, 900}},
    {"Roboto Mono", "RobotoMono", {400, 500, 700}},
    {"Inter", "Inter", {400, 500, 700, 900}},
    {"Merriweather", "Merriweather", {400, 700, 900}},
    {"Montserrat", "Montserrat", {400, 700, 900}},
    {"Playfair Display", "PlayfairDisplay", {400, 700, 900}},
    {"Lato", "Lato", {400, 700, 900}},
    {"Oswald", "Oswald", {400, 700}},
};

const char* styleName(int weight)
{
    switch (weight) {
    case 100: return "Thin";
    case 200: return "ExtraLight";
    case 300: return "Light";
    case 500: return "Medium";
    case 600: return "SemiBold";
    case 700: return "Bold";
    case 800: return "ExtraBold";
    case 900: return "Black";
    default: return "Regular";
    }
}

Registry& indexed()
{
    Registry& r = registry();
    if (r.indexed)
        return r;
    r.indexed = true;
    for (const Shipped& s : shipped) {
        for (int w : s.weights)
            r.families[QString::fromLatin1(s.family)].insert(
                w, Face{QStringLiteral(":/fonts/%1_%2%3.ttf").arg(QLatin1String(s.stem)).arg(w).arg(QLatin1String(styleName(w))), {}});
    }
    r.iconFile = QStringLiteral(":/fonts/MaterialIcons-Regular.ttf");
    return r;
}

// Registers one font file with the font database and gives its family name.
// A font stored uncompressed is handed over in place, without a copy: the
// resource lives as long as the program.
QString registerFile(const QString& path)
{
    const QResource resource(path);
    QByteArray data;
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        data = QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size()));
    else if (resource.isValid())
        data = resource.uncompressedData();
    const int id = data.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(data);
    if (id < 0)
        return {};
    const QStringList fams = QFontDatabase::applicationFontFamilies(id);
    return fams.isEmpty() ? QString() : fams.first();
}

// A face is registered when it is first asked for (the start screen's
// three weights of Outfit and the icons all at once, see ensureLoaded), the
// reader's one family when the reader needs it.
QString registeredFace(Face& face)
{
    if (face.registered.isEmpty() && !face.file.isEmpty()) {
        face.registered = registerFile(face.file);
        if (face.registered.isEmpty())
            face.file.clear(); // unreadable: not tried again
    }
    return face.registered;
}

// The icon font's family, registered the first time it is asked for.
QString registeredIcons()
{
    Registry& r = indexed();
    if (!r.iconRegistered) {
        r.iconRegistered = true;
        r.iconFamily = registerFile(r.iconFile);
    }
    return r.iconFamily;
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
    // Registering a face empties the thread's cache of looked-up fonts, so
    // the faces the start screen draws with are registered together, before
    // any of its fonts is looked up: registered one by one as its widgets
    // asked for them, each dropped the fonts made before it, and the first
    // frame looked the title's font up again.
    Registry& r = indexed();
    auto outfit = r.families.find(QStringLiteral("Outfit"));
    for (int weight : {400, 500, 700}) {
        if (outfit != r.families.end() && outfit->contains(weight))
            registeredFace((*outfit)[weight]);
    }
    registeredIcons();
}

QList<int> FontLoader::weights(const QString& family)
{
    return indexed().families.value(family).keys();
}

QStringList FontLoader::families()
{
    QStringList out = indexed().families.keys();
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
    Registry& r = indexed();
    QString fam = r.families.contains(family) ? family : QStringLiteral("Outfit");
    const int w = effectiveWeight(fam, weight);
    auto faces = r.families.find(fam);
    QString registered;
    if (faces != r.families.end() && faces->contains(w))
        registered = registeredFace((*faces)[w]);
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
    const QString family = registeredIcons();
    QFont f(family.isEmpty() ? QStringLiteral("Material Icons") : family);
    setPixelSizeF(f, pixelSize);
    return f;
}

} // namespace tevilo
