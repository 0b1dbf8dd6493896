// tevilo-phrase-models: turns BudouX's phrase models, as its npm package
// ships them, into the compact form the core reads (text/PhraseModelData.h):
// a C++ source file with each model's features sorted by key.
//
//   tevilo-phrase-models PACKAGE_DIR OUTPUT.cpp
//
// A model file is `exports.model = {...};`, a JSON object of windows (UW1 ..
// TW4), each an object of keys and whole-number weights. Anything else (an
// unknown window, a weight that is not a whole number of 16 bits, a missing
// file) stops the build, so a new release that changes the form is noticed.
#include "text/PhraseModelData.h"

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

[[noreturn]] void fail(const QString& message)
{
    std::fprintf(stderr, "tevilo-phrase-models: %s\n", message.toUtf8().constData());
    std::exit(1);
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1").arg(path));
    return f.readAll();
}

QJsonObject json(const QByteArray& bytes, const QString& path)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        fail(QStringLiteral("%1 is not a JSON object: %2").arg(path, error.errorString()));
    return doc.object();
}

int windowOf(const QString& name)
{
    static const char* const names[tevilo::PhraseWindowCount] = {"UW1", "UW2", "UW3", "UW4", "UW5", "UW6", "BW1",
                                                                 "BW2", "BW3", "TW1", "TW2", "TW3", "TW4"};
    for (int w = 0; w < tevilo::PhraseWindowCount; ++w)
        if (name == QLatin1String(names[w]))
            return w;
    fail(QStringLiteral("unknown window %1").arg(name));
}

struct Model
{
    std::vector<tevilo::PhraseFeature> features;
    qint64 total = 0;
};

Model readModel(const QString& path)
{
    const QByteArray text = readAll(path);
    const QByteArray lead = "exports.model = ";
    const qsizetype from = text.lastIndexOf(lead);
    const qsizetype to = text.lastIndexOf('}');
    if (from < 0 || to < from)
        fail(QStringLiteral("%1 does not assign exports.model").arg(path));
    const QJsonObject windows = json(text.mid(from + lead.size(), to + 1 - from - lead.size()), path);
    Model model;
    for (auto w = windows.begin(); w != windows.end(); ++w) {
        const int window = windowOf(w.key());
        if (!w.value().isObject())
            fail(QStringLiteral("%1: window %2 is not an object").arg(path, w.key()));
        const QJsonObject weights = w.value().toObject();
        for (auto f = weights.begin(); f != weights.end(); ++f) {
            const double value = f.value().toDouble(std::nan(""));
            // The core keeps weights in 16 bits.
            if (!f.value().isDouble() || value != std::trunc(value) || std::abs(value) > 32767.0)
                fail(QStringLiteral("%1: %2 weight of \"%3\" is not a whole number within 32767 of 0")
                         .arg(path, w.key(), f.key()));
            model.total += qint64(value);
            // A key longer than its window never matches (the window holds
            // at most that many units), but its weight counts in the total.
            const QString key = f.key();
            if (key.size() > tevilo::phraseWindowLength(window))
                continue;
            model.features.push_back(tevilo::PhraseFeature{
                tevilo::phraseFeatureKey(window, reinterpret_cast<const char16_t*>(key.utf16()), int(key.size())),
                qint32(value)});
        }
    }
    std::sort(model.features.begin(), model.features.end(),
              [](const tevilo::PhraseFeature& a, const tevilo::PhraseFeature& b) { return a.key < b.key; });
    const auto same = std::adjacent_find(model.features.begin(), model.features.end(),
                                         [](const auto& a, const auto& b) { return a.key == b.key; });
    if (same != model.features.end())
        fail(QStringLiteral("%1: a key appears twice").arg(path));
    return model;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: tevilo-phrase-models PACKAGE_DIR OUTPUT.cpp\n", stderr);
        return 2;
    }
    const QString package = QString::fromLocal8Bit(argv[1]);
    const QJsonObject manifest = json(readAll(package + QStringLiteral("/package.json")), QStringLiteral("package.json"));
    const QString version = manifest.value(QStringLiteral("version")).toString();

    struct Wanted
    {
        const char* file;
        const char* name;
    };
    const Wanted wanted[] = {{"ja", "japanese"}, {"th", "thai"}, {"zh-hans", "simplifiedChinese"}};

    QByteArray out;
    out += "// Made by tevilo-phrase-models from the models of budoux " + version.toUtf8() +
           " (Apache-2.0). Do not edit.\n"
           "#include \"text/PhraseModelData.h\"\n\n#include <iterator>\n\n"
           "namespace tevilo::phrasemodels {\nnamespace {\n";
    QByteArray models;
    for (const Wanted& w : wanted) {
        const Model m = readModel(package + QStringLiteral("/dist/data/models/%1.js").arg(QLatin1String(w.file)));
        out += "// " + QByteArray(w.file) + ": " + QByteArray::number(qsizetype(m.features.size())) + " features\n";
        out += "constexpr PhraseFeature " + QByteArray(w.name) + "Features[] = {\n";
        for (const tevilo::PhraseFeature& f : m.features)
            out += "    {0x" + QByteArray::number(qulonglong(f.key), 16) + "u, " + QByteArray::number(f.weight) + "},\n";
        out += "};\n";
        models += "const PhraseModelData " + QByteArray(w.name) + "{" + w.name + "Features, std::size(" + w.name +
                  "Features), " + QByteArray::number(m.total) + "};\n";
    }
    out += "} // namespace\n\n" + models + "const char* const source = \"budoux " + version.toUtf8() +
           "\";\n} // namespace tevilo::phrasemodels\n";

    QSaveFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit())
        fail(QStringLiteral("cannot write %1").arg(QString::fromLocal8Bit(argv[2])));
    return 0;
}
