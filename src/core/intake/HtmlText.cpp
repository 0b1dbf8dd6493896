#include "HtmlText.h"

#include "EpubError.h"
#include "Utf8Decoder.h"

#include <QStringDecoder>
#include <QXmlStreamReader>

#include <gumbo.h>

#include <chrono>
#include <csetjmp>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace tevilo {

namespace {

// nullopt when the markup is no well-formed XML, or when it leans on
// entities the XML reader cannot resolve (an XHTML &nbsp; without its DTD):
// the HTML parser knows those.
std::optional<QString> xmlBodyText(QByteArrayView markup)
{
    QXmlStreamReader reader(QByteArray::fromRawData(markup.data(), markup.size()));
    bool declaresEntities = false;
    qint64 depthInBody = 0;
    QString text;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            declaresEntities = declaresEntities || !reader.entityDeclarations().isEmpty();
            break;
        case QXmlStreamReader::StartElement:
            if (depthInBody > 0)
                ++depthInBody;
            else if (reader.name() == QLatin1String("body"))
                depthInBody = 1;
            break;
        case QXmlStreamReader::EndElement:
            if (depthInBody > 0 && --depthInBody == 0)
                return text;
            break;
        case QXmlStreamReader::Characters:
            if (depthInBody > 0)
                text += reader.text();
            break;
        case QXmlStreamReader::EntityReference:
            return std::nullopt;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        if (declaresEntities)
            throw EpubError(QStringLiteral("a chapter declares XML entities that expand without bound (%1)")
                                .arg(reader.errorString()));
        return std::nullopt;
    }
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

QString htmlBodyText(QByteArrayView markup, std::chrono::steady_clock::time_point deadline)
{
    // The parser reads UTF-8 only; a chapter saved as UTF-16 is converted.
    // The buffer stays alive as long as the tree, which points into it.
    QByteArray utf8;
    if (markup.size() >= 2 && ((uchar(markup[0]) == 0xFF && uchar(markup[1]) == 0xFE)
                               || (uchar(markup[0]) == 0xFE && uchar(markup[1]) == 0xFF))) {
        QStringDecoder decoder(QStringDecoder::Utf16, QStringDecoder::Flag::ConvertInvalidToNull);
        utf8 = QString(decoder(markup)).toUtf8();
    } else {
        utf8 = QByteArray(markup.data(), markup.size());
    }

    GumboArena arena(deadline);
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = &GumboArena::allocate;
    options.deallocator = &GumboArena::deallocate;
    options.userdata = &arena;
    options.max_errors = 0; // errors are not used; a broken file would pile them up
    const GumboOutput* output = parseUntil(arena, options, utf8);
    if (!output)
        throw EpubError(QStringLiteral("its chapters take too long to parse; they nest their elements "
                                       "deeper than any book does"));
    if (!output->root)
        return QString();

    // The first body in document order, then all text beneath it; both walks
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

    std::string text;
    stack.assign(1, body);
    while (!stack.empty()) {
        const GumboNode* node = stack.back();
        stack.pop_back();
        switch (node->type) {
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_CDATA:
        case GUMBO_NODE_WHITESPACE:
            text += node->v.text.text;
            break;
        case GUMBO_NODE_ELEMENT: {
            const GumboVector& children = node->v.element.children;
            for (unsigned i = children.length; i > 0; --i)
                stack.push_back(static_cast<const GumboNode*>(children.data[i - 1]));
            break;
        }
        default:
            break; // comments, and a template's contents, are no text content
        }
    }
    return decodeUtf8(text);
}

} // namespace

QString bodyTextContent(QByteArrayView markup, std::chrono::steady_clock::time_point deadline)
{
    if (std::optional<QString> text = xmlBodyText(markup))
        return std::move(*text);
    return htmlBodyText(markup, deadline);
}

} // namespace tevilo
