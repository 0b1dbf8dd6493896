#include "epub/XmlDocumentReader.h"

#include "epub/EpubError.h"
#include "intake/Utf8Decoder.h"

#include <QStringConverter>
#include <QStringDecoder>

#include <gumbo.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tevilo {

namespace {

bool isNameChar(QChar c)
{
    return !(c.isSpace() || c == QLatin1Char('&') || c == QLatin1Char(';') || c == QLatin1Char('<')
             || c == QLatin1Char('>') || c == QLatin1Char('"') || c == QLatin1Char('\''));
}

// Calls `onReference(name)` for every "&name;" in `text` and `onOther(n)` for
// the n characters that are no such reference (a character reference counts
// as one).
template <typename Reference, typename Other>
void scanReferences(QStringView text, Reference onReference, Other onOther)
{
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype amp = text.indexOf(QLatin1Char('&'), i);
        if (amp < 0) {
            onOther(text.size() - i);
            return;
        }
        onOther(amp - i);
        qsizetype end = amp + 1;
        while (end < text.size() && isNameChar(text[end]))
            ++end;
        if (end < text.size() && text[end] == QLatin1Char(';') && end > amp + 1) {
            const QStringView name = text.sliced(amp + 1, end - amp - 1);
            if (name.startsWith(QLatin1Char('#')))
                onOther(1);
            else
                onReference(name);
            i = end + 1;
        } else {
            onOther(1);
            i = amp + 1;
        }
    }
}

qint64 saturatingAdd(qint64 a, qint64 b, qint64 cap)
{
    return a >= cap - b ? cap : a + b;
}

qint64 saturatingMul(qint64 a, qint64 b, qint64 cap)
{
    if (a == 0 || b == 0)
        return 0;
    return a > cap / b ? cap : std::min(cap, a * b);
}

QString documentText(QByteArrayView bytes)
{
    // Entity names are ASCII in every book; only the wide encodings need
    // decoding before they can be found.
    const std::optional<QStringConverter::Encoding> wide = QStringConverter::encodingForData(bytes, u'<');
    if (wide && *wide != QStringConverter::Utf8) {
        QStringDecoder decoder(*wide);
        return decoder(bytes);
    }
    return decodeUtf8(bytes);
}

} // namespace

QString HtmlEntityResolver::resolveUndeclaredEntity(const QString& name)
{
    if (const auto it = _known.constFind(name); it != _known.cend())
        return *it;
    QString replacement;
    bool plain = !name.isEmpty() && name.size() <= 64;
    for (const QChar c : name)
        plain = plain && c.unicode() < 0x80 && c.isLetterOrNumber();
    if (plain) {
        const std::string html = "<p>&" + name.toStdString() + ";";
        GumboOutput* output = gumbo_parse(html.c_str());
        std::string text;
        // html > body > p > text; the parser always builds this shape here.
        const GumboNode* root = output->root;
        if (root && root->type == GUMBO_NODE_ELEMENT && root->v.element.children.length == 2) {
            const auto* body = static_cast<const GumboNode*>(root->v.element.children.data[1]);
            if (body->type == GUMBO_NODE_ELEMENT && body->v.element.children.length == 1) {
                const auto* p = static_cast<const GumboNode*>(body->v.element.children.data[0]);
                for (unsigned i = 0; p->type == GUMBO_NODE_ELEMENT && i < p->v.element.children.length; ++i) {
                    const auto* child = static_cast<const GumboNode*>(p->v.element.children.data[i]);
                    if (child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_WHITESPACE)
                        text += child->v.text.text;
                }
            }
        }
        gumbo_destroy_output(&kGumboDefaultOptions, output);
        // An unknown name comes back as itself; a name that merely starts
        // with a legacy one ("&ampx;") leaves its tail and semicolon behind.
        if (!text.empty() && text.find(';') == std::string::npos) {
            for (const char32_t c : QString::fromStdString(text).toUcs4())
                replacement += QStringLiteral("&#x%1;").arg(uint(c), 0, 16);
        }
    }
    // A name HTML does not know either stays as written, as a browser shows
    // it; an XML name holds no "<" or "&" that could turn it into markup.
    if (replacement.isEmpty())
        replacement = QStringLiteral("&#x26;") + name + QLatin1Char(';');
    _known.insert(name, replacement);
    return replacement;
}

qint64 declaredEntityExpansion(const QXmlStreamEntityDeclarations& declarations, QByteArrayView document,
                               qint64 from, qint64 cap)
{
    if (declarations.isEmpty())
        return 0;
    QHash<QString, qsizetype> indexByName;
    for (qsizetype i = declarations.size(); i > 0; --i) // the first declaration of a name counts
        indexByName[declarations[i - 1].name().toString()] = i - 1;

    struct Entity {
        qint64 literal = 0;
        std::vector<qsizetype> references;
        int state = 0; // 0 not sized, 1 being sized, 2 sized
        qint64 size = 0;
    };
    std::vector<Entity> entities(size_t(declarations.size()));
    for (qsizetype i = 0; i < declarations.size(); ++i) {
        Entity& e = entities[size_t(i)];
        scanReferences(
            declarations[i].value(),
            [&](QStringView name) {
                if (const auto it = indexByName.constFind(name.toString()); it != indexByName.cend())
                    e.references.push_back(*it);
                else
                    e.literal = saturatingAdd(e.literal, name.size() + 2, cap);
            },
            [&](qsizetype n) { e.literal = saturatingAdd(e.literal, n, cap); });
    }

    // Each entity's full size, depth first without recursion: declarations
    // may chain as deep as the document is long.
    for (size_t start = 0; start < entities.size(); ++start) {
        if (entities[start].state == 2)
            continue;
        std::vector<std::pair<size_t, size_t>> stack{{start, 0}}; // entity, next reference
        entities[start].state = 1;
        entities[start].size = entities[start].literal;
        while (!stack.empty()) {
            auto& [index, next] = stack.back();
            Entity& e = entities[index];
            if (next == e.references.size()) {
                e.state = 2;
                const qint64 size = e.size;
                stack.pop_back();
                if (!stack.empty()) {
                    Entity& parent = entities[stack.back().first];
                    parent.size = saturatingAdd(parent.size, size, cap);
                }
                continue;
            }
            const size_t childIndex = size_t(e.references[next++]);
            Entity& child = entities[childIndex];
            if (child.state == 2) {
                e.size = saturatingAdd(e.size, child.size, cap);
            } else if (child.state == 1) {
                // A declaration that refers to itself never expands: the XML
                // reader stops at it with an error of its own.
            } else {
                child.state = 1;
                child.size = child.literal;
                stack.emplace_back(childIndex, size_t(0));
            }
        }
    }

    // Every reference after the DTD counts; those within it are part of the
    // sizes above.
    qint64 total = 0;
    std::vector<qint64> uses(entities.size(), 0);
    const QString text = documentText(document);
    scanReferences(
        QStringView(text).sliced(std::clamp<qint64>(from, 0, text.size())),
        [&](QStringView name) {
            if (const auto it = indexByName.constFind(name.toString()); it != indexByName.cend())
                ++uses[size_t(*it)];
        },
        [](qsizetype) {});
    for (size_t i = 0; i < entities.size(); ++i)
        total = saturatingAdd(total, saturatingMul(uses[i], entities[i].size, cap), cap);
    return total;
}

XmlDocumentReader::XmlDocumentReader(QByteArray bytes, QString label)
    : _bytes(std::move(bytes))
    , _label(std::move(label))
    , _resolver(std::make_unique<HtmlEntityResolver>())
    , _reader(_bytes)
{
    _reader.setEntityResolver(_resolver.get());
    _reader.setEntityExpansionLimit(int(kEntityExpansionBudget));
}

QXmlStreamReader::TokenType XmlDocumentReader::readNext()
{
    const QXmlStreamReader::TokenType token = _reader.readNext();
    if (token == QXmlStreamReader::DTD && !_reader.entityDeclarations().isEmpty()) {
        const qint64 cap = kEntityExpansionBudget + 1;
        if (declaredEntityExpansion(_reader.entityDeclarations(), _bytes, _reader.characterOffset(), cap) >= cap)
            throw EpubError(QStringLiteral("%1 declares XML entities that expand to more than %2 characters")
                                .arg(_label)
                                .arg(kEntityExpansionBudget));
    }
    return token;
}

} // namespace tevilo
