/*
 * Turns the bytes of an EPUB archive into a list of chapters, each a nesting depth and the raw
 * markup of one document. Control runs from container.xml to the package document, then to a table
 * of contents, and open() at last merges that table with the spine. Hrefs become archive paths in
 * resolveHref, and manifest ids tie table, spine and archive entries together. A missing or
 * malformed container or package document throws EpubError, while a malformed table of contents is
 * normally passed over for the next source or for the spine alone.
 */
#include "EpubBook.h"

#include "EpubError.h"
#include "ZipArchive.h"

#include <QHash>
#include <QSet>
#include <QUrl>
#include <QXmlStreamReader>

#include <optional>

namespace tevilo {

namespace {

// Compared with an attribute's namespace URI, so a document may bind any prefix to it.
const QString kOpsNamespace = QStringLiteral("http://www.idpf.org/2007/ops");

// The path has been through resolveHref: percent-decoded, counted from the archive's root and
// without a leading slash.
struct ManifestItem {
    QString path;
    QString mediaType;
    bool isNav = false;

    // A substring test, so that "application/xhtml+xml" and "text/html" both count.
    bool isContentDocument() const { return mediaType.contains(QLatin1String("html"), Qt::CaseInsensitive); }
};

struct SpineRef {
    QString id;
    bool linear = true;
};

// Each id in idByPath is also a key of the manifest, so a path found there leads on to its item.
struct Package {
    QHash<QString, ManifestItem> manifest; // by id
    QHash<QString, QString> idByPath;      // by case-folded path
    std::vector<SpineRef> spine;
    // Empty when the spine has no toc attribute; the lookup in readToc then finds nothing, because
    // readPackage stores no item under an empty id.
    QString ncxId;
};

// Depth 0 is the top level. Without a path the entry is a mere heading, or its link leads to no
// file in the book.
struct TocEntry {
    int depth = 0;
    std::optional<QString> path;
};

// Keeps the trailing slash, so that a relative href can be appended as it is: "OEBPS/content.opf"
// gives "OEBPS/", and "content.opf" gives the empty string.
QString directoryOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash + 1);
}

// A colon counts only when nothing but scheme characters stand before it: "mailto:x" has a scheme,
// "text/a:b.html" has none because the slash ends the search first, and ":x" has none because
// nothing precedes the colon.
bool hasScheme(QStringView href)
{
    for (qsizetype i = 0; i < href.size(); ++i) {
        const QChar c = href[i];
        if (c == QLatin1Char(':'))
            return i > 0;
        if (!(c.isLetterOrNumber() || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('.')))
            return false;
    }
    return false;
}

// The archive path that an href in the document at `base` names, without its
// fragment; none for an external link or a bare fragment. An href that climbs
// above the book's root is refused: nothing good hides there.
std::optional<QString> resolveHref(const QString& baseDirectory, QStringView href)
{
    // Fragment and query are cut off before percent-decoding, so that an encoded "%23" or "%3F"
    // stays part of the file name.
    if (const qsizetype hash = href.indexOf(QLatin1Char('#')); hash >= 0)
        href = href.left(hash);
    if (const qsizetype query = href.indexOf(QLatin1Char('?')); query >= 0)
        href = href.left(query);
    href = href.trimmed();
    if (href.isEmpty() || hasScheme(href))
        return std::nullopt;
    // Decoded before the split below, so that "%2e%2e" is treated as a step upwards just like
    // "..".
    const QString decoded = QUrl::fromPercentEncoding(href.toUtf8());
    const QString full = decoded.startsWith(QLatin1Char('/')) ? decoded : baseDirectory + decoded;
    // With the base "OEBPS/text/" and the href "../img/./a.png", the parts grow to OEBPS, text;
    // ".." takes text off again, "." is skipped, and the result is "OEBPS/img/a.png".
    QStringList parts;
    for (const QStringView segment : QStringView(full).split(QLatin1Char('/'))) {
        if (segment.isEmpty() || segment == QLatin1String("."))
            continue;
        if (segment == QLatin1String("..")) {
            // Neither table-of-contents reader catches this, so one such href in a table ends the
            // whole open, not just that entry.
            if (parts.isEmpty())
                throw EpubError(QStringLiteral("the book refers to \"%1\", which lies outside the book")
                                    .arg(href.toString()));
            parts.removeLast();
            continue;
        }
        parts.append(segment.toString());
    }
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(QLatin1Char('/'));
}

// Reads XML and keeps what the caller needs to judge its failure: a document
// that declares entities of its own and then fails has hit the reader's
// entity expansion limit, which a real book never does.
class XmlScan {
public:
    explicit XmlScan(const QByteArray& bytes)
        : _reader(bytes)
    {
    }

    // Callers loop until this returns false, which happens both at the end and at a fault; only
    // failed() afterwards tells the two apart.
    bool next()
    {
        if (_reader.atEnd())
            return false;
        // The DTD comes before the root element, so the flag is set before an entity in the
        // content can expand and fail.
        if (_reader.readNext() == QXmlStreamReader::DTD && !_reader.entityDeclarations().isEmpty())
            _declaresEntities = true;
        return !_reader.hasError();
    }

    QXmlStreamReader& reader() { return _reader; }

    // Throws for entity abuse always, and for any other fault when the
    // document is one the book cannot do without.
    bool failed(const QString& name, bool essential) const
    {
        if (!_reader.hasError())
            return false;
        if (_declaresEntities)
            throw EpubError(QStringLiteral("%1 declares XML entities that expand without bound (%2)")
                                .arg(name, _reader.errorString()));
        if (essential)
            throw EpubError(QStringLiteral("%1 is not well-formed XML (%2, line %3)")
                                .arg(name, _reader.errorString())
                                .arg(_reader.lineNumber()));
        // Only an optional document gets this far; the table-of-contents readers then drop the
        // entries gathered so far.
        return true;
    }

private:
    QXmlStreamReader _reader;
    bool _declaresEntities = false;
};

QByteArray readEntry(ZipArchive& archive, const QString& path, const QString& missing)
{
    const std::optional<quint64> index = archive.find(path);
    if (!index)
        throw EpubError(missing);
    return archive.read(*index);
}

// The first rootfile with the package media type wins at once, and the rest of the container goes
// unparsed. Failing that, the first one with any path serves.
QString packagePath(ZipArchive& archive)
{
    const QString name = QStringLiteral("META-INF/container.xml");
    XmlScan xml(readEntry(archive, name,
                          QStringLiteral("the archive holds no META-INF/container.xml, so it is no EPUB book")));
    QString fallback;
    while (xml.next()) {
        QXmlStreamReader& r = xml.reader();
        if (!r.isStartElement() || r.name() != QLatin1String("rootfile"))
            continue;
        const QString fullPath = r.attributes().value(QLatin1String("full-path")).toString();
        if (fullPath.isEmpty())
            continue;
        if (r.attributes().value(QLatin1String("media-type")) == QLatin1String("application/oebps-package+xml"))
            return fullPath;
        if (fallback.isEmpty())
            fallback = fullPath;
    }
    // Asked before the fallback is used, so that a container cut short by a fault is reported as
    // malformed and not as naming no package.
    xml.failed(name, true);
    if (fallback.isEmpty())
        throw EpubError(QStringLiteral("META-INF/container.xml names no package document"));
    return fallback;
}

Package readPackage(ZipArchive& archive, const QString& opfPath)
{
    XmlScan xml(readEntry(archive, opfPath,
                          QStringLiteral("the package document %1 is missing from the book").arg(opfPath)));
    const QString base = directoryOf(opfPath);
    Package package;
    while (xml.next()) {
        QXmlStreamReader& r = xml.reader();
        if (!r.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = r.attributes();
        if (r.name() == QLatin1String("item")) {
            const QString id = attributes.value(QLatin1String("id")).toString();
            const std::optional<QString> path = resolveHref(base, attributes.value(QLatin1String("href")));
            if (id.isEmpty() || !path)
                continue;
            ManifestItem item;
            item.path = *path;
            item.mediaType = attributes.value(QLatin1String("media-type")).toString();
            // Properties are a list of words, so "scripted nav" marks the navigation document
            // while a longer word that merely contains "nav" does not.
            const auto properties = attributes.value(QLatin1String("properties")).split(QLatin1Char(' '));
            item.isNav = std::find(properties.cbegin(), properties.cend(), QLatin1String("nav")) != properties.cend();
            // The first item with a given id wins. Both maps are filled under the one test, so a
            // rejected duplicate cannot leave its path pointing at another item.
            if (!package.manifest.contains(id)) {
                package.idByPath.insert(item.path.toCaseFolded(), id);
                package.manifest.insert(id, item);
            }
        } else if (r.name() == QLatin1String("spine")) {
            package.ncxId = attributes.value(QLatin1String("toc")).toString();
        } else if (r.name() == QLatin1String("itemref")) {
            // Ids are not checked against the manifest here, since an itemref may be read before
            // its item; open() skips those that lead nowhere.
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

// The attribute is known by its namespace or, whatever the prefix is bound to, by the spelling
// "epub:type". Its value may hold several words, of which one must be "toc".
bool isTocNav(const QXmlStreamAttributes& attributes)
{
    for (const QXmlStreamAttribute& a : attributes) {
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
    XmlScan xml(bytes);
    const QString base = directoryOf(navPath);
    std::vector<TocEntry> entries;
    // Indices of the list items still open, innermost last, with itemHasLink in step. Indices stay
    // valid when entries grows, where pointers into it would not.
    std::vector<size_t> openItems;
    std::vector<bool> itemHasLink;
    // Counts open elements from the toc nav itself, so that its own end tag is the one that brings
    // the count back to 0.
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
                // The items already open give the depth: 0 for an outer item, 1 for one nested in
                // it.
                entries.push_back(TocEntry{int(std::min<size_t>(openItems.size(), INT_MAX)), std::nullopt});
                openItems.push_back(entries.size() - 1);
                itemHasLink.push_back(false);
            } else if (r.name() == QLatin1String("a") && !openItems.empty() && !itemHasLink.back()) {
                // Set even when the href resolves to nothing, so a later link in the same item
                // cannot take its place.
                itemHasLink.back() = true;
                entries[openItems.back()].path = resolveHref(base, r.attributes().value(QLatin1String("href")));
            }
        } else if (r.isEndElement() && depthInToc > 0) {
            if (r.name() == QLatin1String("li") && !openItems.empty()) {
                openItems.pop_back();
                itemHasLink.pop_back();
            }
            // Leaving here means that faults after the toc nav go unnoticed and do not cost the
            // book its table.
            if (--depthInToc == 0)
                break;
        }
    }
    // A toc nav without items yields an empty list, not none, so readToc accepts it and does not
    // turn to the NCX.
    if (xml.failed(navPath, false) || !seenToc)
        return std::nullopt;
    return entries;
}

// The navPoints of an EPUB 2 NCX, in document order, nested as they stand.
std::optional<std::vector<TocEntry>> readNcxToc(const QByteArray& bytes, const QString& ncxPath)
{
    XmlScan xml(bytes);
    const QString base = directoryOf(ncxPath);
    std::vector<TocEntry> entries;
    std::vector<size_t> openPoints;
    // Kept for each open navPoint, so a nested point's content does not use up its parent's.
    std::vector<bool> pointHasContent;
    while (xml.next()) {
        QXmlStreamReader& r = xml.reader();
        if (r.isStartElement()) {
            if (r.name() == QLatin1String("navPoint")) {
                entries.push_back(TocEntry{int(std::min<size_t>(openPoints.size(), INT_MAX)), std::nullopt});
                openPoints.push_back(entries.size() - 1);
                pointHasContent.push_back(false);
            } else if (r.name() == QLatin1String("content") && !openPoints.empty() && !pointHasContent.back()) {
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

std::vector<TocEntry> readToc(ZipArchive& archive, const Package& package)
{
    for (const ManifestItem& item : package.manifest) {
        if (!item.isNav)
            continue;
        if (const auto index = archive.find(item.path)) {
            if (auto entries = readNavToc(archive.read(*index), item.path))
                return std::move(*entries);
        }
        // One nav item is tried at most; if it gave no table, the NCX is next.
        break;
    }
    if (const auto ncx = package.manifest.constFind(package.ncxId); ncx != package.manifest.cend()) {
        if (const auto index = archive.find(ncx->path)) {
            if (auto entries = readNcxToc(archive.read(*index), ncx->path))
                return std::move(*entries);
        }
    }
    // With an empty table, open() names no documents and takes the chapters from the spine alone,
    // all at depth 0.
    return {};
}

} // namespace

EpubBook EpubBook::open(QByteArray bytes)
{
    ZipArchive archive(std::move(bytes), kEpubInflateBudget);
    const std::optional<QString> opfPath = resolveHref(QString(), packagePath(archive));
    if (!opfPath)
        throw EpubError(QStringLiteral("META-INF/container.xml names no package document"));
    const Package package = readPackage(archive, *opfPath);
    const std::vector<TocEntry> toc = readToc(archive, package);

    // Paths are matched without regard to case, so a link to "Text/Ch1.xhtml" finds
    // "text/ch1.xhtml". The empty id stands for a path that is unknown, no content document or the
    // navigation document itself.
    const auto readableId = [&package](const QString& path) -> QString {
        const QString id = package.idByPath.value(path.toCaseFolded());
        const auto item = package.manifest.constFind(id);
        if (item == package.manifest.cend() || item->isNav || !item->isContentDocument())
            return QString();
        return id;
    };

    // Which entry reads which document: the first entry that names it.
    struct Planned {
        int depth;
        QString id;
    };
    std::vector<Planned> planned;
    planned.reserve(toc.size());
    QSet<QString> placed;
    for (const TocEntry& entry : toc) {
        QString id = entry.path ? readableId(*entry.path) : QString();
        // Links to "ch1.html#a" and "ch1.html#b" name one document: the first entry gets its
        // markup, the second stays as a heading, and the text is not repeated.
        if (!id.isEmpty() && placed.contains(id))
            id.clear();
        if (!id.isEmpty())
            placed.insert(id);
        planned.push_back(Planned{entry.depth, id});
    }

    // Spine documents that no entry names follow the named one before them.
    const QSet<QString> named = placed;
    // If the table names a and c, and the spine runs p, a, b, c, d, then p is leading, b follows a
    // and d follows c.
    QStringList leading;
    QHash<QString, QStringList> followers;
    QString anchor;
    for (const SpineRef& ref : package.spine) {
        const auto item = package.manifest.constFind(ref.id);
        if (item == package.manifest.cend() || item->isNav || !item->isContentDocument())
            continue;
        // Tested before `linear`, so a named document serves as anchor even when the spine marks
        // it as non-linear.
        if (named.contains(ref.id)) {
            anchor = ref.id;
            continue;
        }
        // Also drops a second itemref to a document already placed.
        if (!ref.linear || placed.contains(ref.id))
            continue;
        placed.insert(ref.id);
        (anchor.isEmpty() ? leading : followers[anchor]).append(ref.id);
    }

    // A document listed in the manifest but absent from the archive gives an empty chapter instead
    // of failing the book.
    const auto markupOf = [&](const QString& id) -> QByteArray {
        const auto index = archive.find(package.manifest.value(id).path);
        return index ? archive.read(*index) : QByteArray();
    };
    EpubBook book;
    for (const QString& id : std::as_const(leading))
        book._chapters.push_back(EpubChapter{0, markupOf(id)});
    for (const Planned& p : planned) {
        // An entry without a document still yields a chapter, which keeps its depth and its place
        // in the order.
        book._chapters.push_back(EpubChapter{p.depth, p.id.isEmpty() ? QByteArray() : markupOf(p.id)});
        if (p.id.isEmpty())
            continue;
        // Followers sit one level below their anchor and come before the table's next entry. The
        // test keeps the addition from overflowing int.
        const int followerDepth = p.depth < INT_MAX ? p.depth + 1 : p.depth;
        for (const QString& id : followers.value(p.id))
            book._chapters.push_back(EpubChapter{followerDepth, markupOf(id)});
    }
    return book;
}

} // namespace tevilo
