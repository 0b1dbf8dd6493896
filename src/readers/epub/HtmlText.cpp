#include "epub/HtmlText.h"

#include "epub/EpubError.h"
#include "intake/Utf8Decoder.h"
#include "epub/XmlDocumentReader.h"

#include <QStringDecoder>
#include <QXmlStreamReader>

#include <gumbo.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csetjmp>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tevilo {

namespace {

enum class ElementRole { inlineText, block, skipped };

// Elements that stand on lines of their own, in ASCII order.
constexpr std::string_view kBlockElements[]{
    "address", "article", "aside",  "blockquote", "br",     "caption", "dd",    "details", "dialog", "div",
    "dl",      "dt",      "fieldset", "figcaption", "figure", "footer", "form",  "h1",      "h2",     "h3",
    "h4",      "h5",      "h6",     "header",     "hgroup", "hr",      "li",    "main",    "nav",    "ol",
    "p",       "pre",     "section", "summary",   "table",  "tbody",   "td",    "tfoot",   "th",     "thead",
    "tr",      "ul"};
static_assert(std::is_sorted(std::begin(kBlockElements), std::end(kBlockElements)));

// Elements whose text is no text to read.
constexpr std::string_view kSkippedElements[]{"rp", "rt", "script", "style", "template"};
static_assert(std::is_sorted(std::begin(kSkippedElements), std::end(kSkippedElements)));

template <size_t N>
bool sortedContains(const std::string_view (&names)[N], std::string_view name)
{
    return std::binary_search(std::begin(names), std::end(names), name);
}

ElementRole roleOf(std::string_view lowerName)
{
    if (sortedContains(kSkippedElements, lowerName))
        return ElementRole::skipped;
    if (sortedContains(kBlockElements, lowerName))
        return ElementRole::block;
    return ElementRole::inlineText;
}

ElementRole roleOf(QStringView name)
{
    char lower[16];
    if (name.size() >= qsizetype(sizeof lower))
        return ElementRole::inlineText;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (c >= 0x80)
            return ElementRole::inlineText;
        lower[i] = char(c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c);
    }
    return roleOf(std::string_view(lower, size_t(name.size())));
}

// nullopt when the markup is no well-formed XML: the HTML parser reads what
// a browser would make of it. An entity that neither the document nor HTML
// defines stays as written, as a browser shows it.
std::optional<QString> xmlBodyText(QByteArrayView markup)
{
    XmlDocumentReader xml(QByteArray::fromRawData(markup.data(), markup.size()), QStringLiteral("a chapter"));
    QXmlStreamReader& reader = xml.reader();
    qint64 depthInBody = 0;
    qint64 depthSkipped = 0; // inside a script, style, template, rt or rp
    QString text;
    while (!reader.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (depthInBody == 0) {
                if (reader.name().compare(QLatin1String("body"), Qt::CaseInsensitive) == 0)
                    depthInBody = 1;
                break;
            }
            ++depthInBody;
            if (depthSkipped > 0) {
                ++depthSkipped;
                break;
            }
            switch (roleOf(reader.name())) {
            case ElementRole::skipped:
                depthSkipped = 1;
                break;
            case ElementRole::block:
                text += QLatin1Char('\n');
                break;
            case ElementRole::inlineText:
                break;
            }
            break;
        case QXmlStreamReader::EndElement:
            if (depthInBody == 0)
                break;
            if (--depthInBody == 0)
                return text;
            if (depthSkipped > 0)
                --depthSkipped;
            else if (roleOf(reader.name()) == ElementRole::block)
                text += QLatin1Char('\n');
            break;
        case QXmlStreamReader::Characters:
            if (depthInBody > 0 && depthSkipped == 0)
                text += reader.text();
            break;
        case QXmlStreamReader::EntityReference:
            if (depthInBody > 0 && depthSkipped == 0)
                text += QStringLiteral("&%1;").arg(reader.name());
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        return std::nullopt;
    return QString(); // well-formed, but no body
}

// Every block the HTML5 parser allocates is linked into one list, so that the
// tree is freed in a plain loop: gumbo's own destroy function recurses once
// per level of nesting.
class GumboArena {
public:
    explicit GumboArena(std::chrono::steady_clock::time_point deadline)
        : _deadline(deadline)
    {
    }
    GumboArena(const GumboArena&) = delete;
    GumboArena& operator=(const GumboArena&) = delete;
    ~GumboArena()
    {
        while (_head) {
            Block* next = _head->next;
            std::free(_head);
            _head = next;
        }
    }

    static void* allocate(void* arena, size_t size)
    {
        auto* self = static_cast<GumboArena*>(arena);
        // The parser allocates several times per token, so this is where a
        // runaway parse is caught. Nothing between here and the setjmp in
        // parseUntil() has a destructor to skip, and every block gumbo holds
        // is freed with the arena.
        if ((++self->_allocations & 0xFF) == 0 && std::chrono::steady_clock::now() > self->_deadline)
            std::longjmp(self->escape, 1);
        auto* block = static_cast<Block*>(std::malloc(sizeof(Block) + size));
        if (!block)
            std::abort(); // gumbo cannot report a failed allocation
        block->prev = nullptr;
        block->next = self->_head;
        if (self->_head)
            self->_head->prev = block;
        self->_head = block;
        return block + 1;
    }

    static void deallocate(void* arena, void* pointer)
    {
        if (!pointer)
            return;
        auto* self = static_cast<GumboArena*>(arena);
        Block* block = static_cast<Block*>(pointer) - 1;
        if (block->prev)
            block->prev->next = block->next;
        else
            self->_head = block->next;
        if (block->next)
            block->next->prev = block->prev;
        std::free(block);
    }

    std::jmp_buf escape;

private:
    struct alignas(std::max_align_t) Block {
        Block* prev;
        Block* next;
    };
    Block* _head = nullptr;
    std::chrono::steady_clock::time_point _deadline;
    quint64 _allocations = 0;
};

// Null when the arena's deadline ran out during the parse.
const GumboOutput* parseUntil(GumboArena& arena, const GumboOptions& options, const QByteArray& utf8)
{
    if (setjmp(arena.escape) != 0)
        return nullptr;
    return gumbo_parse_with_options(&options, utf8.constData(), size_t(utf8.size()));
}

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The HTML5 parser ends a doctype at its first ">", so the entity
// declarations of an XHTML chapter's internal subset would come out as text.
void dropInternalSubset(QByteArray& markup)
{
    const qsizetype doctype = markup.first(std::min<qsizetype>(markup.size(), 4096)).toLower().indexOf("<!doctype");
    if (doctype < 0)
        return;
    const qsizetype open = markup.indexOf('[', doctype);
    const qsizetype firstEnd = markup.indexOf('>', doctype);
    if (open < 0 || firstEnd < open)
        return;
    for (qsizetype close = markup.indexOf(']', open); close >= 0; close = markup.indexOf(']', close + 1)) {
        qsizetype after = close + 1;
        while (after < markup.size() && std::isspace(uchar(markup[after])))
            ++after;
        if (after < markup.size() && markup[after] == '>') {
            markup.remove(open, close + 1 - open);
            return;
        }
    }
}

// XHTML writes an empty title or an external script as "<title/>" or
// "<script src=.../>"; the HTML5 parser ignores the slash and reads the rest
// of the chapter as the element's text. Such tags get their end tag.
void closeSelfClosedRawText(QByteArray& markup)
{
    static constexpr std::string_view kNames[]{"iframe", "noembed", "noframes", "script", "style",
                                               "textarea", "title", "xmp"};
    QByteArray out;
    qsizetype copied = 0;
    for (qsizetype at = markup.indexOf('<'); at >= 0; at = markup.indexOf('<', at + 1)) {
        qsizetype nameEnd = at + 1;
        while (nameEnd < markup.size() && isAsciiLetter(markup[nameEnd]))
            ++nameEnd;
        const QByteArray name = markup.sliced(at + 1, nameEnd - at - 1).toLower();
        if (!sortedContains(kNames, std::string_view(name.constData(), size_t(name.size()))))
            continue;
        char quote = 0;
        qsizetype end = nameEnd;
        for (; end < markup.size(); ++end) {
            const char c = markup[end];
            if (quote)
                quote = c == quote ? 0 : quote;
            else if (c == '"' || c == '\'')
                quote = c;
            else if (c == '>')
                break;
        }
        if (end >= markup.size())
            break;
        if (markup[end - 1] != '/')
            continue;
        out += QByteArrayView(markup).sliced(copied, end + 1 - copied);
        out += "</" + name + ">";
        copied = end + 1;
        at = end;
    }
    if (copied == 0)
        return;
    out += QByteArrayView(markup).sliced(copied);
    markup = std::move(out);
}

ElementRole roleOf(const GumboElement& element)
{
    // The parser names the elements it knows by number; look each number up
    // once.
    static const std::vector<ElementRole> kRoleByTag = [] {
        std::vector<ElementRole> roles(size_t(GUMBO_TAG_UNKNOWN) + 1, ElementRole::inlineText);
        for (int tag = 0; tag < GUMBO_TAG_UNKNOWN; ++tag)
            roles[size_t(tag)] = roleOf(std::string_view(gumbo_normalized_tagname(GumboTag(tag))));
        return roles;
    }();
    if (element.tag < GUMBO_TAG_UNKNOWN)
        return kRoleByTag[size_t(element.tag)];
    GumboStringPiece name = element.original_tag;
    gumbo_tag_from_original_text(&name);
    std::string lower(name.data ? name.data : "", name.data ? name.length : 0);
    for (char& c : lower)
        c = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    return roleOf(std::string_view(lower));
}

QString htmlBodyText(QByteArrayView markup, std::chrono::nanoseconds timeLimit)
{
    // The buffer stays alive as long as the tree, which points into it.
    QByteArray utf8 = htmlAsUtf8(markup);
    dropInternalSubset(utf8);
    closeSelfClosedRawText(utf8);
    if (estimatedHtmlNesting(utf8, kHtmlNestingLimit) > kHtmlNestingLimit)
        throw EpubError(QStringLiteral("a chapter nests its elements more than %1 deep, deeper than any book does")
                            .arg(kHtmlNestingLimit));

    GumboArena arena(std::chrono::steady_clock::now()
                     + std::chrono::duration_cast<std::chrono::steady_clock::duration>(timeLimit));
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = &GumboArena::allocate;
    options.deallocator = &GumboArena::deallocate;
    options.userdata = &arena;
    options.max_errors = 0; // errors are not used; a broken file would pile them up
    const GumboOutput* output = parseUntil(arena, options, utf8);
    if (!output)
        throw EpubError(QStringLiteral("a chapter takes too long to parse; it nests its elements deeper "
                                       "than any book does"));
    if (!output->root)
        return QString();

    // The first body in document order, then the text beneath it; both walks
    // keep their own stack.
    std::vector<const GumboNode*> stack{output->root};
    const GumboNode* body = nullptr;
    while (!stack.empty() && !body) {
        const GumboNode* node = stack.back();
        stack.pop_back();
        if (node->type != GUMBO_NODE_ELEMENT)
            continue;
        if (node->v.element.tag == GUMBO_TAG_BODY) {
            body = node;
            break;
        }
        const GumboVector& children = node->v.element.children;
        for (unsigned i = children.length; i > 0; --i)
            stack.push_back(static_cast<const GumboNode*>(children.data[i - 1]));
    }
    if (!body)
        return QString();

    // A null node on the stack stands for the end of a block element.
    std::string text;
    stack.assign(1, body);
    while (!stack.empty()) {
        const GumboNode* node = stack.back();
        stack.pop_back();
        if (!node) {
            text += '\n';
            continue;
        }
        switch (node->type) {
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_CDATA:
        case GUMBO_NODE_WHITESPACE:
            text += node->v.text.text;
            break;
        case GUMBO_NODE_ELEMENT: {
            const ElementRole role = roleOf(node->v.element);
            if (role == ElementRole::skipped)
                break;
            if (role == ElementRole::block) {
                text += '\n';
                stack.push_back(nullptr);
            }
            const GumboVector& children = node->v.element.children;
            for (unsigned i = children.length; i > 0; --i)
                stack.push_back(static_cast<const GumboNode*>(children.data[i - 1]));
            break;
        }
        default:
            break; // comments, and a template's contents, are no text
        }
    }
    return decodeUtf8(text);
}

// The value after "charset" in a tag or declaration, lower-cased; empty when
// there is none.
QByteArray charsetIn(QByteArrayView tag, QByteArrayView key)
{
    const QByteArray lower = tag.toByteArray().toLower();
    qsizetype at = lower.indexOf(key);
    if (at < 0)
        return QByteArray();
    at += key.size();
    while (at < lower.size() && (lower[at] == ' ' || lower[at] == '\t' || lower[at] == '\n' || lower[at] == '\r'))
        ++at;
    if (at >= lower.size() || lower[at] != '=')
        return QByteArray();
    ++at;
    while (at < lower.size() && (lower[at] == ' ' || lower[at] == '"' || lower[at] == '\''))
        ++at;
    qsizetype end = at;
    while (end < lower.size()
           && (std::isalnum(uchar(lower[end])) || lower[end] == '-' || lower[end] == '_' || lower[end] == '.'
               || lower[end] == ':'))
        ++end;
    return lower.sliced(at, end - at);
}

// The encoding a chapter names for itself: its XML declaration, else a
// <meta> in its first few kilobytes.
QByteArray declaredEncoding(QByteArrayView markup)
{
    const QByteArrayView head = markup.first(std::min<qsizetype>(markup.size(), 4096));
    qsizetype start = 0;
    while (start < head.size() && std::isspace(uchar(head[start])))
        ++start;
    if (head.sliced(start).startsWith("<?xml")) {
        const qsizetype end = head.indexOf("?>", start);
        if (end > 0) {
            const QByteArray name = charsetIn(head.sliced(start, end - start), "encoding");
            if (!name.isEmpty())
                return name;
        }
    }
    const QByteArray lowerHead = head.toByteArray().toLower();
    for (qsizetype meta = lowerHead.indexOf("<meta"); meta >= 0; meta = lowerHead.indexOf("<meta", meta + 5)) {
        const qsizetype end = lowerHead.indexOf('>', meta);
        if (end < 0)
            break;
        const QByteArray name = charsetIn(QByteArrayView(lowerHead).sliced(meta, end - meta), "charset");
        if (!name.isEmpty())
            return name;
    }
    return QByteArray();
}

bool startsWithBytes(QByteArrayView markup, std::initializer_list<uchar> bytes)
{
    if (markup.size() < qsizetype(bytes.size()))
        return false;
    qsizetype i = 0;
    for (const uchar b : bytes)
        if (uchar(markup[i++]) != b)
            return false;
    return true;
}

// Elements that hold no content, or that the HTML5 parser closes by itself
// when the next one like them starts; in ASCII order.
constexpr std::string_view kNotNesting[]{
    "a", "area", "b", "base", "basefont", "bgsound", "big", "body", "br", "caption", "code", "col",
    "colgroup", "dd", "dt", "em", "embed", "font", "frame", "head", "hr", "html", "i", "img", "input",
    "keygen", "li", "link", "meta", "nobr", "optgroup", "option", "p", "param", "rb", "rp", "rt", "rtc", "s",
    "small", "source", "strike", "strong", "tbody", "td", "tfoot", "th", "thead", "tr", "track", "tt", "u",
    "wbr"};
static_assert(std::is_sorted(std::begin(kNotNesting), std::end(kNotNesting)));

// Elements whose content the HTML5 parser reads as plain text up to their
// end tag.
constexpr std::string_view kRawText[]{"iframe", "noembed", "noframes", "script", "style", "textarea", "title", "xmp"};
static_assert(std::is_sorted(std::begin(kRawText), std::end(kRawText)));

} // namespace

std::chrono::milliseconds htmlParseTimeLimit(qsizetype markupBytes)
{
    const qsizetype mebibytes = std::min<qsizetype>(markupBytes / (1024 * 1024), 1024);
    return std::min<std::chrono::milliseconds>(kHtmlParseTimeBase + kHtmlParseTimePerMiB * mebibytes, kHtmlParseTimeCeiling);
}

QByteArray htmlAsUtf8(QByteArrayView markup)
{
    if (startsWithBytes(markup, {0xEF, 0xBB, 0xBF}))
        return markup.sliced(3).toByteArray();
    if (startsWithBytes(markup, {0xFF, 0xFE}) || startsWithBytes(markup, {0xFE, 0xFF})) {
        QStringDecoder decoder(QStringDecoder::Utf16, QStringDecoder::Flag::ConvertInvalidToNull);
        return QString(decoder(markup)).toUtf8();
    }
    QByteArray name = declaredEncoding(markup);
    // Labels that browsers read as windows-1252, which has letters where
    // Latin-1 has control codes; and UTF-16 named in bytes that are plainly
    // not UTF-16.
    static const QByteArrayList kWindows1252{"ascii", "cp1252", "iso-8859-1", "iso8859-1", "iso_8859-1",
                                             "l1", "latin1", "us-ascii", "x-cp1252"};
    if (kWindows1252.contains(name))
        name = "windows-1252";
    if (name.isEmpty() || name == "utf-8" || name == "utf8" || name.startsWith("utf-16"))
        return markup.toByteArray();
    QStringDecoder decoder(name.constData());
    if (!decoder.isValid())
        return markup.toByteArray();
    return QString(decoder(markup)).toUtf8();
}

int estimatedHtmlNesting(QByteArrayView markup, int stopAbove)
{
    const char* const data = markup.data();
    const qsizetype size = markup.size();
    const auto find = [&](qsizetype from, QByteArrayView what) {
        const qsizetype at = markup.indexOf(what, from);
        return at < 0 ? size : at;
    };
    char nameBuffer[16];
    const auto nameAt = [&](qsizetype& at) {
        size_t length = 0;
        while (at < size && data[at] != '>' && data[at] != '/' && !std::isspace(uchar(data[at]))) {
            if (length < sizeof nameBuffer)
                nameBuffer[length++] = char(std::tolower(uchar(data[at])));
            ++at;
        }
        return std::string_view(nameBuffer, length);
    };
    int depth = 0;
    int deepest = 0;
    qsizetype at = 0;
    while (at < size && deepest <= stopAbove) {
        at = find(at, "<");
        if (++at >= size)
            break;
        if (size - at >= 3 && data[at] == '!' && data[at + 1] == '-' && data[at + 2] == '-') {
            at = find(at + 3, "-->");
            continue;
        }
        if (data[at] == '!' || data[at] == '?') {
            at = find(at, ">");
            continue;
        }
        const bool closing = data[at] == '/';
        if (closing)
            ++at;
        if (at >= size || !isAsciiLetter(data[at]))
            continue;
        const std::string_view name = nameAt(at);
        // The rest of the tag, with its attributes' quotes.
        char quote = 0;
        bool selfClosed = false;
        for (; at < size; ++at) {
            const char c = data[at];
            if (quote) {
                quote = c == quote ? 0 : quote;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                selfClosed = at > 0 && data[at - 1] == '/';
                break;
            }
        }
        if (sortedContains(kNotNesting, name))
            continue;
        if (closing) {
            depth = std::max(0, depth - 1);
            continue;
        }
        if (sortedContains(kRawText, name)) {
            // Up to the end tag, whatever its case.
            const auto endsHere = [&](qsizetype end) {
                return size - end - 2 >= qsizetype(name.size())
                    && QByteArrayView(data + end + 2, qsizetype(name.size()))
                           .compare(QByteArrayView(name.data(), qsizetype(name.size())), Qt::CaseInsensitive)
                    == 0;
            };
            qsizetype end = find(at, "</");
            while (end < size && !endsHere(end))
                end = find(end + 2, "</");
            at = find(end, ">"); // past the end tag, which closes nothing counted
            continue;
        }
        if (name == "plaintext")
            break; // everything after it is text
        if (selfClosed)
            continue;
        deepest = std::max(deepest, ++depth);
    }
    return deepest;
}

QString bodyTextContent(QByteArrayView markup)
{
    return bodyTextContent(markup, htmlParseTimeLimit(markup.size()));
}

QString bodyTextContent(QByteArrayView markup, std::chrono::nanoseconds timeLimit)
{
    if (std::optional<QString> text = xmlBodyText(markup))
        return std::move(*text);
    return htmlBodyText(markup, timeLimit);
}

} // namespace tevilo
