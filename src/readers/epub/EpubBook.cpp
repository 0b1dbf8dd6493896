/*
 * Turns the bytes of an EPUB archive into an ordered list of chapters, each a depth and its raw
 * markup. Control runs from container.xml to the package document, then to the table of contents,
 * and last to the content documents. The package's manifest ties these steps together: ids from
 * the spine and paths from the contents both lead through it to one case-folded path, the key
 * under which a document is placed at most once. A fault in the container or the package throws
 * EpubError, while an unreadable table of contents gives way to the next source, or to none.
 */
#include "epub/EpubBook.h"

#include "epub/EpubError.h"
#include "epub/XmlDocumentReader.h"
#include "epub/ZipArchive.h"

#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

#include <optional>

namespace tevilo {

namespace {

const QString kOpsNamespace = QStringLiteral("http://www.idpf.org/2007/ops");

struct ManifestItem {
    // Already resolved against the package document's folder and without a fragment, so items that
    // differ only in their fragment share one path.
    QString path;
    QString mediaType;
    bool isNav = false;

    // A substring test, so that application/xhtml+xml and text/html both count, in upper or lower
    // case.
    bool isContentDocument() const { return mediaType.contains(QLatin1String("html"), Qt::CaseInsensitive); }
};

struct SpineRef {
    QString id;
    // True unless the itemref says "no". A non-linear document becomes a chapter only if an entry
    // of the contents names it.
    bool linear = true;
};

struct Package {
    QHash<QString, ManifestItem> manifest; // by id
    // When several items share a path, the first one's id stands here; the other ids are found
    // only in the manifest.
    QHash<QString, QString> idByPath;      // by case-folded path
    std::vector<SpineRef> spine;
    // Empty when the spine names no NCX. The lookup in readToc then finds nothing, because items
    // with an empty id are never stored.
    QString ncxId;
};

struct TocEntry {
    int depth = 0;
    // None when the entry has no link or its href cannot be resolved. The entry is kept all the
    // same and becomes a chapter with empty markup.
    std::optional<QString> path;
};

QString directoryOf(const QString& path)
{
    // The trailing slash stays, so that a relative href can be appended as it is:
    // "OEBPS/content.opf" gives "OEBPS/", and "content.opf" gives an empty string.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash + 1);
}

bool hasScheme(QStringView href)
{
    // Looks for a colon before any character that a scheme cannot hold: "mailto:x" has a scheme,
    // "text/a:b.xhtml" stops at the slash, and ":x" has none because nothing precedes the colon.
    for (qsizetype i = 0; i < href.size(); ++i) {
        const QChar c = href[i];
        if (c == QLatin1Char(':'))
            return i > 0;
        if (!(c.isLetterOrNumber() || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('.')))
            return false;
    }
    return false;
}

// An href's %XX escapes decoded as UTF-8; a "%" without two hex digits after
// it is a plain "%", as in "100%.xhtml".
QString decodePercentEscapes(QStringView href)
{
    const QByteArray bytes = href.toUtf8();
    if (!bytes.contains('%'))
        return href.toString();
    const auto hexValue = [](char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    // Bytes are gathered first and decoded at the end, because one character can span several
    // escapes: "%C3%A9" adds two bytes that become a single "é".
    QByteArray out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '%' && i + 2 < bytes.size() && hexValue(bytes[i + 1]) >= 0 && hexValue(bytes[i + 2]) >= 0) {
            out += char(hexValue(bytes[i + 1]) * 16 + hexValue(bytes[i + 2]));
            i += 2;
        } else {
            out += bytes[i];
        }
    }
    return QString::fromUtf8(out);
}

// The path inside the book that an href in the document at `base` names,
// without its fragment; none for an external link, a bare fragment, or an
// href that climbs above the book's root: nothing of the book lies there, so
// that one reference is unusable and the rest of the book reads on.
std::optional<QString> resolveHref(const QString& baseDirectory, QStringView href)
{
    // The fragment, the query and the scheme are all looked for before the escapes are decoded, so
    // that "a%23b.xhtml" keeps its "#" as part of the file's name.
    if (const qsizetype hash = href.indexOf(QLatin1Char('#')); hash >= 0)
        href = href.left(hash);
    if (const qsizetype query = href.indexOf(QLatin1Char('?')); query >= 0)
        href = href.left(query);
    href = href.trimmed();
    if (href.isEmpty() || hasScheme(href))
        return std::nullopt;
    const QString decoded = decodePercentEscapes(href);
    // A leading slash counts from the book's root, not from the base directory.
    const QString full = decoded.startsWith(QLatin1Char('/')) ? decoded : baseDirectory + decoded;
    QStringList parts;
    // For the base "OEBPS/text/" and the href "../img/./a.xhtml", the parts grow to OEBPS and
    // text, ".." drops text, "." is skipped, and the result is "OEBPS/img/a.xhtml".
    for (const QStringView segment : QStringView(full).split(QLatin1Char('/'))) {
        if (segment.isEmpty() || segment == QLatin1String("."))
            continue;
        if (segment == QLatin1String("..")) {
            if (parts.isEmpty())
                return std::nullopt;
            parts.removeLast();
            continue;
        }
        parts.append(segment.toString());
    }
    // Reached by an href such as ".." from "OEBPS/", which names the root itself and no file.
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(QLatin1Char('/'));
}

// The book's files. Most books sit at the archive's root; some were zipped
// with the folder around them, so that everything lies one folder down.
class BookFiles {
public:
    explicit BookFiles(ZipArchive& archive)
        : _archive(archive)
    {
        const QString container = QStringLiteral("META-INF/container.xml");
        if (_archive.find(container))
            return;
        for (quint64 i = 0; i < _archive.entryCount(); ++i) {
            const QString name = _archive.nameOf(i);
            const qsizetype slash = name.indexOf(QLatin1Char('/'));
            // Just one folder level matches: "Book/META-INF/container.xml" makes the root "Book/",
            // while a container two folders down leaves a remainder that differs. If none is found
            // the root stays empty, and packagePath then throws for the missing container.
            if (slash > 0 && name.sliced(slash + 1).compare(container, Qt::CaseInsensitive) == 0
                && !name.startsWith(QLatin1String("__MACOSX/"))) {
                _root = name.left(slash + 1);
                return;
            }
        }
    }

    // Callers give paths without the outer folder. The index returned is the archive's own and
    // goes unchanged to read().
    std::optional<quint64> find(const QString& path) const { return _archive.find(_root + path); }
    QByteArray read(quint64 index) { return _archive.read(index); }

private:
    // Not owned: the archive has to outlive this object, so open() declares it first.
    ZipArchive& _archive;
    QString _root;
};

// Reads one XML document of the book and judges its failure.
class XmlScan {
public:
    XmlScan(const QByteArray& bytes, const QString& name)
        : _xml(bytes, name)
    {
    }

    // Throws EpubError for entity declarations past their budget.
    bool next()
    {
        // False means either the end or a fault, so a loop that runs until false has to ask
        // failed() afterwards which one it was.
        if (_xml.reader().atEnd())
            return false;
        _xml.readNext();
        return !_xml.reader().hasError();
    }

    QXmlStreamReader& reader() { return _xml.reader(); }

    // Throws for a fault when the document is one the book cannot do
    // without; otherwise tells whether the document failed.
    bool failed(const QString& name, bool essential)
    {
        QXmlStreamReader& r = _xml.reader();
        if (!r.hasError())
            return false;
        if (essential)
            throw EpubError(QStringLiteral("%1 is not well-formed XML (%2, line %3)")
                                .arg(name, r.errorString())
                                .arg(r.lineNumber()));
        return true;
    }

private:
    XmlDocumentReader _xml;
};

QByteArray readEntry(BookFiles& archive, const QString& path, const QString& missing)
{
    const std::optional<quint64> index = archive.find(path);
    if (!index)
        throw EpubError(missing);
    return archive.read(*index);
}

QString packagePath(BookFiles& archive)
{
    const QString name = QStringLiteral("META-INF/container.xml");
    XmlScan xml(readEntry(archive, name,
                          QStringLiteral("the archive holds no META-INF/container.xml, so it is no EPUB book")),
                name);
    QString fallback;
    while (xml.next()) {
        QXmlStreamReader& r = xml.reader();
        if (!r.isStartElement() || r.name() != QLatin1String("rootfile"))
            continue;
        const QString fullPath = r.attributes().value(QLatin1String("full-path")).toString();
        if (fullPath.isEmpty())
            continue;
        // The first rootfile with the package media type ends the search at once, and the XML
        // after it is not read.
        if (r.attributes().value(QLatin1String("media-type")) == QLatin1String("application/oebps-package+xml"))
            return fullPath;
        if (fallback.isEmpty())
            fallback = fullPath;
    }
    // Throws for a fault, so the fallback is used only when the whole document proved well-formed.
    xml.failed(name, true);
    if (fallback.isEmpty())
        throw EpubError(QStringLiteral("META-INF/container.xml names no package document"));
    return fallback;
}

Package readPackage(BookFiles& archive, const QString& opfPath)
{
    XmlScan xml(readEntry(archive, opfPath,
                          QStringLiteral("the package document %1 is missing from the book").arg(opfPath)),
                opfPath);
    const QString base = directoryOf(opfPath);
    Package package;
    while (xml.next()) {
        QXmlStreamReader& r = xml.reader();
        if (!r.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = r.attributes();
        if (r.name() == QLatin1String("item")) {
            const QString id = attributes.value(QLatin1String("id")).toString();
            // An external or otherwise unusable href yields no manifest item, and open() later
            // skips the spine references to its id.
            const std::optional<QString> path = resolveHref(base, attributes.value(QLatin1String("href")));
            if (id.isEmpty() || !path)
                continue;
            ManifestItem item;
            item.path = *path;
            item.mediaType = attributes.value(QLatin1String("media-type")).toString();
            // The attribute is a list separated by spaces, so "nav" has to match a whole token:
            // "scripted nav" counts, "navigation" does not.
            const auto properties = attributes.value(QLatin1String("properties")).split(QLatin1Char(' '));
            item.isNav = std::find(properties.cbegin(), properties.cend(), QLatin1String("nav")) != properties.cend();
            // The first item with an id wins; a later duplicate changes neither table.
            if (!package.manifest.contains(id)) {
                const QString key = item.path.toCaseFolded();
                if (!package.idByPath.contains(key))
                    package.idByPath.insert(key, id);
                package.manifest.insert(id, item);
            }
        } else if (r.name() == QLatin1String("spine")) {
            package.ncxId = attributes.value(QLatin1String("toc")).toString();
        } else if (r.name() == QLatin1String("itemref")) {
            // The id is not checked against the manifest here; open() passes over the unknown
            // ones.
            SpineRef ref;
            ref.id = attributes.value(QLatin1String("idref")).toString();
            ref.linear = attributes.value(QLatin1String("linear")).trimmed() != QLatin1String("no");
            if (!ref.id.isEmpty())
                package.spine.push_back(ref);
        }
    }
    xml.failed(opfPath, true);
    return package;
}

bool isTocNav(const QXmlStreamAttributes& attributes)
{
    for (const QXmlStreamAttribute& a : attributes) {
        // The attribute counts under any prefix bound to the namespace, and also when it is
        // literally written epub:type.
        const bool isType = (a.namespaceUri() == kOpsNamespace && a.name() == QLatin1String("type"))
            || a.qualifiedName() == QLatin1String("epub:type");
        if (!isType)
            continue;
        const auto tokens = a.value().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (std::find(tokens.cbegin(), tokens.cend(), QLatin1String("toc")) != tokens.cend())
            return true;
    }
    return false;
}

// The entries of the EPUB 3 navigation document's "toc" nav, in document
// order; each list item is one entry, nested lists give its sub-entries.
std::optional<std::vector<TocEntry>> readNavToc(const QByteArray& bytes, const QString& navPath)
{
    XmlScan xml(bytes, navPath);
    const QString base = directoryOf(navPath);
    std::vector<TocEntry> entries;
    // Indices into entries rather than pointers, since push_back may move the elements.
    // itemHasLink is pushed and popped in step with it.
    std::vector<size_t> openItems;
    std::vector<bool> itemHasLink;
    // Number of open elements from the toc nav inward: 0 is outside it, 1 is the nav itself.
    qint64 depthInToc = 0;
    bool seenToc = false;
    while (xml.next()) {
        QXmlStreamReader& r = xml.reader();
        if (r.isStartElement()) {
            if (depthInToc == 0) {
                if (!seenToc && r.name() == QLatin1String("nav") && isTocNav(r.attributes())) {
                    depthInToc = 1;
                    seenToc = true;
                }
                continue;
            }
            ++depthInToc;
            if (r.name() == QLatin1String("li")) {
                // The depth is the number of items already open, taken before this one is pushed:
                // a top-level item gets 0, an item nested in it 1.
                entries.push_back(TocEntry{int(std::min<size_t>(openItems.size(), INT_MAX)), std::nullopt});
                openItems.push_back(entries.size() - 1);
                itemHasLink.push_back(false);
            } else if (r.name() == QLatin1String("a") && !openItems.empty() && !itemHasLink.back()) {
                // Set even if the href resolves to nothing, so a second link in the same item
                // never replaces the first.
                itemHasLink.back() = true;
                entries[openItems.back()].path = resolveHref(base, r.attributes().value(QLatin1String("href")));
            }
        } else if (r.isEndElement() && depthInToc > 0) {
            if (r.name() == QLatin1String("li") && !openItems.empty()) {
                openItems.pop_back();
                itemHasLink.pop_back();
            }
            // Zero is reached at the nav's own end tag. The rest of the document is not parsed, so
            // a fault there does not spoil the entries.
            if (--depthInToc == 0)
                break;
        }
    }
    // Without a toc nav the caller goes on to the NCX. A toc nav without items gives an empty list
    // instead, which counts as an answer.
    if (xml.failed(navPath, false) || !seenToc)
        return std::nullopt;
    return entries;
}

// The navPoints of an EPUB 2 NCX, in document order, nested as they stand.
std::optional<std::vector<TocEntry>> readNcxToc(const QByteArray& bytes, const QString& ncxPath)
{
    XmlScan xml(bytes, ncxPath);
    const QString base = directoryOf(ncxPath);
    std::vector<TocEntry> entries;
    // Indices of the navPoints still open, innermost last; its size is the depth of the next one.
    std::vector<size_t> openPoints;
    std::vector<bool> pointHasContent;
    while (xml.next()) {
        QXmlStreamReader& r = xml.reader();
        if (r.isStartElement()) {
            if (r.name() == QLatin1String("navPoint")) {
                entries.push_back(TocEntry{int(std::min<size_t>(openPoints.size(), INT_MAX)), std::nullopt});
                openPoints.push_back(entries.size() - 1);
                pointHasContent.push_back(false);
            } else if (r.name() == QLatin1String("content") && !openPoints.empty() && !pointHasContent.back()) {
                // The first content element belongs to the innermost open navPoint; later ones in
                // the same point are ignored.
                pointHasContent.back() = true;
                entries[openPoints.back()].path = resolveHref(base, r.attributes().value(QLatin1String("src")));
            }
        } else if (r.isEndElement() && r.name() == QLatin1String("navPoint") && !openPoints.empty()) {
            openPoints.pop_back();
            pointHasContent.pop_back();
        }
    }
    if (xml.failed(ncxPath, false))
        return std::nullopt;
    return entries;
}

std::vector<TocEntry> readToc(BookFiles& archive, const Package& package)
{
    for (const ManifestItem& item : package.manifest) {
        if (!item.isNav)
            continue;
        if (const auto index = archive.find(item.path)) {
            if (auto entries = readNavToc(archive.read(*index), item.path))
                return std::move(*entries);
        }
        // One nav item is tried at most; if it gave no list, the NCX is next.
        break;
    }
    if (const auto ncx = package.manifest.constFind(package.ncxId); ncx != package.manifest.cend()) {
        if (const auto index = archive.find(ncx->path)) {
            if (auto entries = readNcxToc(archive.read(*index), ncx->path))
                return std::move(*entries);
        }
    }
    // No contents is no error: open() then places the linear spine documents in their order, all
    // at depth 0.
    return {};
}

} // namespace

EpubBook EpubBook::open(QByteArray bytes, const StopFlag* stop)
{
    ZipArchive zip(std::move(bytes), kEpubInflateBudget);
    BookFiles archive(zip);
    // The container's path counts from the book's root, hence the empty base, and is tidied like
    // any href: "./OEBPS/content.opf" becomes "OEBPS/content.opf".
    const std::optional<QString> opfPath = resolveHref(QString(), packagePath(archive));
    if (!opfPath)
        throw EpubError(QStringLiteral("META-INF/container.xml names no package document"));
    const Package package = readPackage(archive, *opfPath);
    const std::vector<TocEntry> toc = readToc(archive, package);

    // A document is known by its path: manifest items that name one file
    // with different fragments ("a.xhtml", "a.xhtml#p2") are one document.
    // The key is empty for whatever is no readable content document.
    const auto documentKey = [&package](const QString& path) -> QString {
        const QString key = path.toCaseFolded();
        // An unknown path gives an empty id, which the manifest never holds, so it ends up with
        // the empty key too.
        const auto item = package.manifest.constFind(package.idByPath.value(key));
        if (item == package.manifest.cend() || item->isNav || !item->isContentDocument())
            return QString();
        return key;
    };

    // Which entry reads which document: the first entry that names it.
    struct Planned {
        int depth;
        QString key;
    };
    std::vector<Planned> planned;
    planned.reserve(toc.size());
    QSet<QString> placed;
    for (const TocEntry& entry : toc) {
        QString key = entry.path ? documentKey(*entry.path) : QString();
        // A document that an earlier entry already reads is not read twice; this entry keeps its
        // place and depth, but with an empty key.
        if (!key.isEmpty() && placed.contains(key))
            key.clear();
        if (!key.isEmpty())
            placed.insert(key);
        planned.push_back(Planned{entry.depth, key});
    }

    // Spine documents that no entry names follow the named one before them.
    const QSet<QString> named = placed;
    // With the spine cover, c1, c1b, c2 and contents that name c1 and c2, cover goes to leading
    // and c1b to the followers of c1.
    QStringList leading;
    QHash<QString, QStringList> followers;
    // The last named document met in the spine; while it is empty, unnamed documents go to
    // leading.
    QString anchor;
    for (const SpineRef& ref : package.spine) {
        const auto item = package.manifest.constFind(ref.id);
        if (item == package.manifest.cend())
            continue;
        const QString key = documentKey(item->path);
        if (key.isEmpty())
            continue;
        // Tests the set as it was before this loop. With placed instead, a follower that the spine
        // repeats would become an anchor, and no planned entry would ever bring out what was filed
        // under it.
        if (named.contains(key)) {
            anchor = key;
            continue;
        }
        if (!ref.linear || placed.contains(key))
            continue;
        placed.insert(key);
        (anchor.isEmpty() ? leading : followers[anchor]).append(key);
    }

    // After a stop request nothing more is read and the remaining chapters get empty markup. A
    // book is still returned, so the caller has to look at the flag to tell it from a complete
    // one.
    const auto markupOf = [&](const QString& key) -> QByteArray {
        if (stopRequested(stop))
            return QByteArray();
        // The key is case-folded and serves for comparison only; the archive is asked for the path
        // as the manifest spells it.
        const auto index = archive.find(package.manifest.value(package.idByPath.value(key)).path);
        return index ? archive.read(*index) : QByteArray();
    };
    EpubBook book;
    for (const QString& key : std::as_const(leading))
        book._chapters.push_back(EpubChapter{0, markupOf(key)});
    for (const Planned& p : planned) {
        // An entry without a document of its own still becomes a chapter, which keeps the nesting
        // of the contents intact.
        book._chapters.push_back(EpubChapter{p.depth, p.key.isEmpty() ? QByteArray() : markupOf(p.key)});
        if (p.key.isEmpty())
            continue;
        // Followers sit one level below the entry they come after, so an entry at depth 0 has
        // followers at 1. The test keeps the addition from overflowing at INT_MAX.
        const int followerDepth = p.depth < INT_MAX ? p.depth + 1 : p.depth;
        for (const QString& key : followers.value(p.key))
            book._chapters.push_back(EpubChapter{followerDepth, markupOf(key)});
    }
    return book;
}

} // namespace tevilo
