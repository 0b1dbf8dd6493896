#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QXmlStreamReader>

#include <memory>

namespace tevilo {

// How many characters the entities that a document declares for itself may
// add to it, all references together. A real book's entities (a publisher's
// name, a copyright line) stay far below; "billion laughs" declarations blow
// through it with their first reference.
inline constexpr qint64 kEntityExpansionBudget = 1'000'000;

// Resolves the named character references of HTML (&nbsp;, &mdash;, &eacute;,
// ...) that XHTML chapters use without declaring them. The HTML5 parser holds
// the table, so each name is looked up by letting it read "&name;". The
// replacement is handed back as numeric character references, so that a
// name standing for "<" or "&" stays text. A name HTML does not know stays
// as written.
class HtmlEntityResolver : public QXmlStreamEntityResolver {
public:
    QString resolveUndeclaredEntity(const QString& name) override;

private:
    QHash<QString, QString> _known;
};

// A QXmlStreamReader over one document of a book that resolves HTML's named
// entities and refuses entity declarations that would expand past
// kEntityExpansionBudget. The check is made when the DTD is read, before any
// reference is expanded: the declared entities' sizes, times how often the
// document names them, against the budget.
class XmlDocumentReader {
public:
    // `label` names the document in an error ("a chapter", "OEBPS/toc.ncx").
    XmlDocumentReader(QByteArray bytes, QString label);
    XmlDocumentReader(const XmlDocumentReader&) = delete;
    XmlDocumentReader& operator=(const XmlDocumentReader&) = delete;

    // The next token. Throws EpubError when the DTD declares entities that
    // the document would expand past the budget.
    QXmlStreamReader::TokenType readNext();

    QXmlStreamReader& reader() noexcept { return _reader; }

private:
    QByteArray _bytes;
    QString _label;
    std::unique_ptr<HtmlEntityResolver> _resolver;
    QXmlStreamReader _reader;
};

// The characters that the declared entities add when `document` (its bytes)
// is read from character `from` on (the end of its DTD): for each reference
// to a declared entity, the size of its full expansion. The sum saturates at
// `cap`. A declaration that refers to itself adds nothing: it is an error the
// XML reader stops at.
qint64 declaredEntityExpansion(const QXmlStreamEntityDeclarations& declarations, QByteArrayView document,
                               qint64 from, qint64 cap);

} // namespace tevilo
