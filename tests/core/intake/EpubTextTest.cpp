/*
 * Checks how the bytes of an EPUB become a single string of plain text, in the right chapter order
 * and with one space between blocks. The helpers build manifest items, makeEpub() packs them into
 * a book, and extract() runs the extractor on its bytes; readChapter() shortens that to a book of
 * one chapter. A refused or unreadable book also comes back as text, so the tests compare error
 * wording just as they compare a chapter's words. Three tests go below this path: to ZipArchive,
 * which reports by throwing EpubError, to _appendEpubChaptersText() and to collapseSeparators().
 * The tests share no state, since each builds its own input.
 */
#include "epub/EpubBook.h"
#include "epub/EpubError.h"
#include "epub/ZipArchive.h"
#include "intake/EpubText.h"
#include "IntakeFixtures.h"

#include <gtest/gtest.h>

using namespace tevilo;
using tevilo::testing::EpubItem;
using tevilo::testing::makeEpub;
using tevilo::testing::makeZip;
using tevilo::testing::navDocument;
using tevilo::testing::xhtml;

namespace {

// Failures arrive in the returned string, so callers need no exception handling and must compare
// the text to tell a book from an error.
QString extract(const QByteArray& epub)
{
    // No stop flag is passed, and the call runs directly in the test's thread, so the result is
    // ready on return.
    return _extractEpubTextInWorker(epub);
}

// The text of a book whose one chapter is `markup`.
QString readChapter(const QByteArray& markup)
{
    // With no navigation document and no NCX in the book, the chapter is reached through the spine
    // alone. What the test sees is therefore the work of the markup reader and not of the chapter
    // order.
    return extract(makeEpub({EpubItem{QStringLiteral("c"), QStringLiteral("c.xhtml"), markup}}));
}

// The same body as well-formed XHTML, for the XML reader, and as HTML that
// no XML reader takes (nothing is closed at its end), for the HTML5 parser.
QByteArray asXhtml(const QString& body)
{
    return xhtml(body);
}

// The doctype, head and title are complete; only body and html stay open. That is enough to make
// the markup ill-formed as XML, while an HTML5 parser closes both by itself at the end of the
// input.
QByteArray asTagSoup(const QString& body)
{
    return (QStringLiteral("<!DOCTYPE html><html><head><title>t</title></head><body>") + body).toUtf8();
}

EpubItem chapter(const QString& id, const QString& body, bool inSpine = true)
{
    EpubItem item{id, id + QStringLiteral(".xhtml"), xhtml(body)};
    // Outside the spine an item is still in the manifest, but it takes no part in the reading
    // order by itself.
    item.inSpine = inSpine;
    return item;
}

// Wraps a list in the book's navigation document. The list's links decide the chapter order; its
// labels must not turn up in the extracted text.
EpubItem nav(const QString& list)
{
    EpubItem item{QStringLiteral("nav"), QStringLiteral("nav.xhtml"), navDocument(list)};
    // This property is what marks a manifest item as the EPUB 3 navigation document; the id and
    // file name alone carry no such meaning.
    item.properties = QStringLiteral("nav");
    item.inSpine = false;
    return item;
}

// The order must come from the contents, with an entry's children read before its next sibling: A,
// then A1 and A2, then E and B.
TEST(EpubText, ReadsNestedChaptersDepthFirst)
{
    // The spine order here is b, a2, a, e, a1, so reading by the spine would give "Bee A two Ay A
    // one". Chapter e holds only spaces: it adds no word, and no second space between "A two" and
    // "Bee".
    const QByteArray book = makeEpub({
        nav(QStringLiteral("<ol><li><a href=\"a.xhtml\">A</a><ol><li><a href=\"a1.xhtml\">A1</a></li>"
                           "<li><a href=\"a2.xhtml\">A2</a></li></ol></li><li><a href=\"e.xhtml\">E</a></li>"
                           "<li><a href=\"b.xhtml\">B</a></li></ol>")),
        chapter(QStringLiteral("b"), QStringLiteral("<p>Bee</p>")),
        chapter(QStringLiteral("a2"), QStringLiteral("<p>A two</p>")),
        chapter(QStringLiteral("a"), QStringLiteral("<p>Ay</p>")),
        chapter(QStringLiteral("e"), QStringLiteral("<p>  </p>")),
        chapter(QStringLiteral("a1"), QStringLiteral("<p>A one</p>")),
    });
    EXPECT_EQ(extract(book), QStringLiteral("Ay A one A two Bee"));
}

// Without a navigation document the order comes from the older NCX file. The spine says one, two
// and the NCX says two, one, so only a reader that used the NCX gives "second first".
TEST(EpubText, FallsBackToTheNcx)
{
    // The inner navPoint sits below the outer one, which checks nesting as well, and its src
    // carries a fragment that has to be dropped to find one.xhtml.
    const QByteArray ncx
        = "<?xml version=\"1.0\"?><ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\" version=\"2005-1\"><navMap>"
          "<navPoint id=\"p1\"><navLabel><text>Two</text></navLabel><content src=\"two.xhtml\"/>"
          "<navPoint id=\"p2\"><navLabel><text>One</text></navLabel><content src=\"one.xhtml#s1\"/></navPoint>"
          "</navPoint></navMap></ncx>";
    // The NCX item stays out of the spine, and the last argument repeats its id so that the book
    // can point to it.
    const QByteArray book = makeEpub(
        {
            chapter(QStringLiteral("one"), QStringLiteral("<p>first</p>")),
            chapter(QStringLiteral("two"), QStringLiteral("<p>second</p>")),
            EpubItem{QStringLiteral("ncx"), QStringLiteral("toc.ncx"), ncx, QStringLiteral("application/x-dtbncx+xml"), false},
        },
        QStringLiteral("ncx"));
    EXPECT_EQ(extract(book), QStringLiteral("second first"));
}

// The two mends of the chapter order: a document is read once, at the first
// entry that names it; a linear spine document that no entry names is read
// after the nearest named spine document before it, or first.
TEST(EpubText, ReadsEachDocumentOnceAndKeepsUnnamedSpineDocuments)
{
    // The spine is cover, one, two, hidden, three, notes. In the second case the contents name
    // three, then one: cover has no named document before it and goes first, notes follows three,
    // and two follows one, which gives "cover three notes one two". In the last case the
    // navigation document is named but not read, and cover and one both come before the first
    // named document, two.
    struct Case {
        const char* label;
        QString list;
        QString expected;
    } cases[] = {
        {"sections pointing into one file",
         QStringLiteral("<ol><li><a href=\"one.xhtml\">1</a><ol><li><a href=\"one.xhtml#a\">1a</a></li>"
                        "<li><a href=\"one.xhtml#b\">1b</a></li></ol></li><li><a href=\"three.xhtml\">3</a></li></ol>"),
         QStringLiteral("cover one two three notes")},
        {"a file named again later",
         QStringLiteral("<ol><li><a href=\"three.xhtml#x\">3</a></li><li><a href=\"one.xhtml\">1</a></li>"
                        "<li><a href=\"three.xhtml\">3 again</a></li></ol>"),
         QStringLiteral("cover three notes one two")},
        {"contents that name nothing: spine order",
         QStringLiteral("<ol><li><span>Nothing</span></li><li><a href=\"http://example.com/\">web</a></li></ol>"),
         QStringLiteral("cover one two three notes")},
        {"contents naming the navigation document",
         QStringLiteral("<ol><li><a href=\"nav.xhtml\">Contents</a></li><li><a href=\"two.xhtml\">2</a></li></ol>"),
         QStringLiteral("cover one two three notes")},
    };
    for (const Case& c : cases) {
        // Non-linear and named by none of the lists, this document must be missing from every
        // expected text. It stands between two and three so that a reader that kept it would show
        // it in the middle.
        EpubItem hidden = chapter(QStringLiteral("hidden"), QStringLiteral("<p>non-linear</p>"));
        hidden.linear = false;
        const QByteArray book = makeEpub({
            nav(c.list),
            chapter(QStringLiteral("cover"), QStringLiteral("<p>cover</p>")),
            chapter(QStringLiteral("one"), QStringLiteral("<p>one</p>")),
            chapter(QStringLiteral("two"), QStringLiteral("<p>two</p>")),
            hidden,
            chapter(QStringLiteral("three"), QStringLiteral("<p>three</p>")),
            chapter(QStringLiteral("notes"), QStringLiteral("<p>notes</p>")),
        });
        EXPECT_EQ(extract(book), c.expected) << c.label;
    }
}

// Manifest items that name one file with different fragments are one
// document, read once where its first mention puts it.
TEST(EpubText, ReadsAFileNamedWithFragmentsOnce)
{
    // Makes a manifest item with no bytes of its own: its href points with a fragment into a file
    // that another item supplies.
    const auto part = [](const QString& id, const QString& href) {
        EpubItem item{id, href, QByteArray()};
        item.hasFile = false;
        return item;
    };
    // The first spine has five items but only two files, so it reads "A B" and not "A A A B B". In
    // the second, the spine mentions a.xhtml through a fragment item before the plain item, and
    // both must still count as the one document that the contents place last.
    struct Case {
        const char* label;
        std::vector<EpubItem> items;
        QString expected;
    } cases[] = {
        {"spine of fragments, no contents",
         {chapter(QStringLiteral("a"), QStringLiteral("<p>A</p>")), part(QStringLiteral("a2"), QStringLiteral("a.xhtml#p2")),
          part(QStringLiteral("a3"), QStringLiteral("a.xhtml#p3")), chapter(QStringLiteral("b"), QStringLiteral("<p>B</p>")),
          part(QStringLiteral("b2"), QStringLiteral("b.xhtml#p2"))},
         QStringLiteral("A B")},
        {"contents naming a fragment item's file",
         {nav(QStringLiteral("<ol><li><a href=\"b.xhtml\">B</a></li><li><a href=\"a.xhtml#p2\">A</a></li></ol>")),
          part(QStringLiteral("a2"), QStringLiteral("a.xhtml#p2")), chapter(QStringLiteral("a"), QStringLiteral("<p>A</p>")),
          chapter(QStringLiteral("b"), QStringLiteral("<p>B</p>")), part(QStringLiteral("b2"), QStringLiteral("b.xhtml#x")),
          chapter(QStringLiteral("c"), QStringLiteral("<p>C</p>"))},
         QStringLiteral("B C A")}, // c follows b, the named spine document before it
    };
    // The failure message carries the label because the cases share this one check.
    for (const Case& c : cases)
        EXPECT_EQ(extract(makeEpub(c.items)), c.expected) << c.label;
}

// An href that climbs out of the book names nothing; the rest reads.
TEST(EpubText, IgnoresHrefsOutsideTheBook)
{
    // This one is a manifest image outside the spine: a bad href on an item that is never read
    // must not fail the whole book.
    EpubItem cover{QStringLiteral("cover"), QStringLiteral("../../cover.png"), QByteArray(), QStringLiteral("image/png"), false};
    cover.hasFile = false;
    // Unlike the cover, this item is in the spine, so the reader does reach its href and has to
    // pass over it without an error.
    EpubItem climbing = chapter(QStringLiteral("x"), QStringLiteral("<p>outside</p>"));
    climbing.href = QStringLiteral("../../../etc/passwd");
    // The markup is stored under a different name than the href gives, so "outside" would appear
    // only if the reader looked for the chapter by something other than its href.
    climbing.file = QStringLiteral("passwd.xhtml");
    const QByteArray book = makeEpub({
        nav(QStringLiteral("<ol><li><a href=\"../outside.xhtml\">Out</a></li><li><a href=\"b.xhtml\">B</a></li></ol>")),
        cover,
        climbing,
        chapter(QStringLiteral("a"), QStringLiteral("<p>A</p>")),
        chapter(QStringLiteral("b"), QStringLiteral("<p>B</p>")),
    });
    // Only b is named by a link that stays inside the book. Chapter a is an unnamed spine document
    // with no named one before it, so it goes first.
    EXPECT_EQ(extract(book), QStringLiteral("A B"));
}

// Some books are zipped together with their enclosing folder, so paths are not relative to the
// archive's root. Here the whole book lies below epub/ and has to read as usual.
TEST(EpubText, ReadsABookZippedInsideOneFolder)
{
    const std::vector<EpubItem> items{chapter(QStringLiteral("a"), QStringLiteral("<p>down</p>"))};
    EXPECT_EQ(extract(makeEpub(items, QString(), QStringLiteral("epub/"))), QStringLiteral("down"));
}

// Percent-decoding has to be lenient: valid escapes are decoded, and a percent sign that starts
// none stays a plain character.
TEST(EpubText, ReadsHrefsAsWritten)
{
    EpubItem percent = chapter(QStringLiteral("p"), QStringLiteral("<p>percent</p>"));
    // The characters after the percent sign are ".x", no pair of hex digits, so the name stays as
    // it is.
    percent.href = QStringLiteral("100%.xhtml");
    EpubItem escaped = chapter(QStringLiteral("e"), QStringLiteral("<p>escaped</p>"));
    // %20 is a space, and %C3%A4 are the two UTF-8 bytes of one letter, so the escapes must be
    // decoded to bytes first and to characters after that.
    escaped.href = QStringLiteral("my%20ch%C3%A4pter.xhtml");
    escaped.file = QStringLiteral("my ch\u00e4pter.xhtml");
    EpubItem mixed = chapter(QStringLiteral("m"), QStringLiteral("<p>mixed</p>"));
    // The first percent sign is followed by "%2", which is no hex pair, and stays; the following
    // %2B becomes a plus sign. The result is 50%+.xhtml.
    mixed.href = QStringLiteral("50%%2B.xhtml");
    mixed.file = QStringLiteral("50%+.xhtml");
    EXPECT_EQ(extract(makeEpub({percent, escaped, mixed})), QStringLiteral("percent escaped mixed"));
}

// A chapter the XML reader cannot take is decoded as it says it is encoded.
TEST(EpubText, DecodesBrokenChaptersInTheirDeclaredEncoding)
{
    // Each markup leaves its elements open, which sends it past the XML reader. The bytes tell the
    // encodings apart: \x93 is a curly quote only in windows-1252, and the lone \xe9 in the
    // undeclared case is no valid UTF-8, so it becomes U+FFFD while the valid pair before it still
    // decodes.
    struct Case {
        const char* label;
        QByteArray markup;
        QString expected;
    } cases[] = {
        {"XML declaration", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><html><body><p>caf\xe9<br>cr\xe8me",
         QStringLiteral("caf\u00e9 cr\u00e8me")},
        {"meta charset", "<html><head><meta charset=\"latin1\"></head><body><p>na\xefve",
         QStringLiteral("na\u00efve")},
        {"meta http-equiv",
         "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\"></head>"
         "<body><p>\x93quoted\x94",
         QStringLiteral("\u201cquoted\u201d")},
        {"Cyrillic", "<html><head><meta charset='koi8-r'></head><body><p>\xf0\xd2\xc9\xd7\xc5\xd4",
         QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442")},
        {"nothing declared: UTF-8", "<html><body><p>caf\xc3\xa9 \xe9", QStringLiteral("caf\u00e9 \ufffd")},
        {"an unknown encoding: UTF-8", "<html><head><meta charset=\"x-martian\"></head><body><p>caf\xc3\xa9",
         QStringLiteral("caf\u00e9")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readChapter(c.markup), c.expected) << c.label;
}

// The parse time is counted per chapter and grows with it, so a large book
// of many honest chapters always reads, however long the whole takes.
TEST(EpubText, ReadsALargeFlatBook)
{
    // The paragraphs and line breaks are never closed, so these chapters take the slower way
    // through the HTML5 parser.
    QByteArray page = "<html><head><title>x</title></head><body>";
    while (page.size() < 56 * 1024)
        page += "<p>Call me Ishmael. Some years ago, never mind how long precisely<br>";
    std::vector<EpubItem> items;
    // 180 chapters of at least 56 KiB come to a little over 10 MB of markup. The number at the end
    // of each chapter makes the last one recognizable.
    for (int i = 0; i < 180; ++i) {
        const QString id = QStringLiteral("c%1").arg(i);
        items.emplace_back(id, id + QStringLiteral(".xhtml"), page + "<p>end" + QByteArray::number(i));
    }
    const QByteArray book = makeEpub(items);
    const QString text = extract(book);
    // Only the two ends are compared, and a failure prints 200 characters of them, since the whole
    // text runs to millions of characters.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Call me Ishmael."))) << text.left(200).toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("precisely end179"))) << text.right(200).toStdString();
}

// Covers what counts as text once a chapter is parsed: which characters collapse, how entities and
// CDATA resolve, and what a chapter without a body gives.
TEST(EpubText, TakesTheBodysTextContent)
{
    // In the broken XHTML case "AT&T" rules out XML, and to an HTML5 parser a self-closed title,
    // script or style is still open and would swallow what follows; the expected text shows that
    // it must not. The "/>" inside the quoted src must not be taken for the tag's end, and &pub;
    // stays as written because HTML does not know it. The UTF-16 case takes 22 bytes: 11
    // characters of two bytes, without the terminator.
    struct Case {
        const char* label;
        QByteArray markup;
        QString expected;
    } cases[] = {
        {"white space collapses",
         xhtml(QStringLiteral("\n\t<p>a \t\n b\u00a0\u2003c\u3000</p>\r\n<p>\u0085d</p>")),
         QStringLiteral("a b c \u0085d")}, // U+0085 is trimmed, never collapsed
        {"CDATA and entities", xhtml(QStringLiteral("<p><![CDATA[x<y]]> &amp; &#x263A;</p>")),
         QStringLiteral("x<y & \u263A")},
        {"head text is no body text", xhtml(QStringLiteral("<p>body</p>")), QStringLiteral("body")},
        {"HTML named entity in XHTML",
         "<!DOCTYPE html><html xmlns=\"http://www.w3.org/1999/xhtml\"><body><p>a&nbsp;b&eacute;</p></body></html>",
         QStringLiteral("a b\u00e9")},
        {"tag soup", "<html><body><p>one<p>two<br>three<div>four", QStringLiteral("one two three four")},
        {"broken XHTML with an empty title and an external script",
         "<?xml version=\"1.0\"?><!DOCTYPE html [<!ENTITY pub \"P\">]><html><head><TITLE/><script "
         "src=\"a/>b.js\" /><title>t</title></head><body><p>AT&T</p><style/><p>&pub;</p></body></html>",
         QStringLiteral("AT&T &pub;")},
        {"no body element in XML", "<?xml version=\"1.0\"?><doc><p>x</p></doc>", QStringLiteral("No text found in EPUB.")},
        {"UTF-16 tag soup", QByteArray("\xff\xfe", 2) + QByteArray(reinterpret_cast<const char*>(u"<p>wide<br>"), 22),
         QStringLiteral("wide")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readChapter(c.markup), c.expected) << c.label;
}

// A reader must never glue the last word of one block to the first of the
// next, whichever parser reads the chapter; inline elements join as written.
TEST(EpubText, KeepsBlocksApartAndJoinsInlineElements)
{
    // Several block borders in a row still give one space: between "Guide" and "Abstract" two
    // elements close and two open. The inline case is the counterpart, where four pieces must join
    // into "unbelievable!" with no space at all.
    struct Case {
        const char* label;
        QString body;
        QString expected;
    } cases[] = {
        {"heading and paragraph", QStringLiteral("<h1>Loomings</h1><p>Call me</p>"), QStringLiteral("Loomings Call me")},
        {"line break", QStringLiteral("meis<br/>vidi"), QStringLiteral("meis vidi")},
        {"lists", QStringLiteral("<ul><li>one</li><li>two</li></ul><ol><li>three</li></ol>four"),
         QStringLiteral("one two three four")},
        {"table cells", QStringLiteral("<table><tbody><tr><th>a</th><td>b</td></tr><tr><td>c</td></tr></tbody></table>"),
         QStringLiteral("a b c")},
        {"definition list", QStringLiteral("<dl><dt>term</dt><dd>meaning</dd></dl>"), QStringLiteral("term meaning")},
        {"DocBook-style divisions",
         QStringLiteral("<div class=\"book\"><div class=\"titlepage\"><h2 class=\"title\">Guide</h2></div>"
                        "<div class=\"abstract\"><p class=\"title\"><b>Abstract</b></p></div></div>"),
         QStringLiteral("Guide Abstract")},
        {"sectioning", QStringLiteral("<section><header>Head</header><article>Body</article><aside>Side</aside>"
                                      "<footer>Foot</footer></section><nav>Nav</nav><main>Main</main>"),
         QStringLiteral("Head Body Side Foot Nav Main")},
        {"more blocks",
         QStringLiteral("<blockquote>q</blockquote><pre>pre</pre><address>ad</address><figure>f<figcaption>cap"
                        "</figcaption></figure><details><summary>sum</summary>det</details><hr/>end"),
         QStringLiteral("q pre ad f cap sum det end")},
        {"inline elements join", QStringLiteral("<p>un<em>believ</em><a href=\"#n\">able</a><span>!</span></p>"),
         QStringLiteral("unbelievable!")},
    };
    for (const Case& c : cases) {
        // Both forms of a body must give the same text, so a tag treated as a block on one path
        // and not on the other fails here, and the suffix tells which path it was.
        EXPECT_EQ(readChapter(asXhtml(c.body)), c.expected) << c.label << " (XML reader)";
        EXPECT_EQ(readChapter(asTagSoup(c.body)), c.expected) << c.label << " (HTML5 parser)";
    }
    // Tag soup leaves its paragraphs open and its tags in capitals.
    EXPECT_EQ(readChapter("<html><body><P>one<P>two<LI>three<dialog>four</dialog>five"),
              QStringLiteral("one two three four five"));
}

// Elements whose content is not meant to be read as prose are skipped together with everything in
// them, on both parser paths.
TEST(EpubText, ReadsOnlyWords)
{
    // Skipping must leave no trace: the template sits inside a word, so "x" and "y" join to "xy".
    // SVG is not dropped as a whole, since its text element gives the "b" in "abc" while its style
    // and script go. Of the ruby, the base characters stay and the readings and their parentheses
    // are left out.
    struct Case {
        const char* label;
        QString body;
        QString expected;
    } cases[] = {
        {"style and script in the body",
         QStringLiteral("<style>p{color:red}</style><p>a</p><script>b()</script><p>c</p>"), QStringLiteral("a c")},
        {"template", QStringLiteral("<p>x<template><p>t</p></template>y</p>"), QStringLiteral("xy")},
        {"inline SVG",
         QStringLiteral("<p>a<svg xmlns=\"http://www.w3.org/2000/svg\"><style>.c{fill:red}</style>"
                        "<script>go()</script><text>b</text></svg>c</p>"),
         QStringLiteral("abc")},
        {"ruby readings",
         QStringLiteral("<p><ruby>\u6f22<rp>(</rp><rt>kan</rt><rp>)</rp>\u5b57<rt>ji</rt></ruby>\u3067\u3059</p>"),
         QStringLiteral("\u6f22\u5b57\u3067\u3059")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readChapter(asXhtml(c.body)), c.expected) << c.label << " (XML reader)";
        EXPECT_EQ(readChapter(asTagSoup(c.body)), c.expected) << c.label << " (HTML5 parser)";
    }
}

// XHTML chapters lean on HTML's entities without declaring them. The XML
// reader resolves them itself, so that markup only XML reads right (an empty
// <title/>, a self-closed <script/>) does not swallow the chapter.
TEST(EpubText, ReadsXhtmlWithHtmlEntitiesAsXml)
{
    // This head serves as the probe: an HTML5 parser would take the title as still open and lose
    // the body in it, so the right text shows that the XML reader handled the chapter.
    const QString head = QStringLiteral("<head><title/><script src=\"x.js\"/></head>");
    // Two cases have no doctype at all, so the entities must resolve without one. &LT; has to
    // become a character and not the start of a tag, and &nbspx; must be looked up by its full
    // name, not matched as nbsp with an x left over. A declared entity may hold a reference
    // itself, as the &amp; in pub does.
    struct Case {
        const char* label;
        QString doctype;
        QString body;
        QString expected;
    } cases[] = {
        {"nbsp and mdash", QStringLiteral("<!DOCTYPE html>"), QStringLiteral("<p>Call&nbsp;me&mdash;Ishmael</p>"),
         QStringLiteral("Call me\u2014Ishmael")},
        {"an entity that stands for markup stays text", QString(), QStringLiteral("<p>&LT;3 &AMP;</p>"),
         QStringLiteral("<3 &")},
        {"names HTML does not know stay as written", QString(), QStringLiteral("<p>&nbspx; &foo; &amp;</p>"),
         QStringLiteral("&nbspx; &foo; &")},
        {"the XHTML 1.1 DTD",
         QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" "
                        "\"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">"),
         QStringLiteral("<p>caf&eacute; &bogus;</p>"), QStringLiteral("caf\u00e9 &bogus;")},
        {"declared entities", QStringLiteral("<!DOCTYPE html [<!ENTITY pub \"Tevilo &amp; Sons\">]>"),
         QStringLiteral("<p>&pub;&nbsp;&pub;</p>"), QStringLiteral("Tevilo & Sons Tevilo & Sons")},
    };
    for (const Case& c : cases) {
        // The XML declaration has to come first and the doctype before the root element, or the
        // markup is ill-formed and the case no longer tests the XML reader.
        const QString markup = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>") + c.doctype
            + QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\">") + head + QStringLiteral("<body>")
            + c.body + QStringLiteral("</body></html>");
        EXPECT_EQ(readChapter(markup.toUtf8()), c.expected) << c.label;
    }
}

// Entities are refused for what they do: expanding past the budget. A
// declaration in a chapter that is broken for some other reason is read like
// any broken chapter.
TEST(EpubText, RefusesEntitiesOnlyForTheirExpansion)
{
    // The ampersand in "AT&T" breaks the XML, so the HTML5 parser takes over. It ignores the
    // declaration, which is why &pub; stays unexpanded here.
    const QByteArray strayAmpersand
        = "<?xml version=\"1.0\"?><!DOCTYPE html [<!ENTITY pub \"Press\">]><html><body><p>AT&T &pub;</p></body></html>";
    EXPECT_EQ(readChapter(strayAmpersand), QStringLiteral("AT&T &pub;"));
    // An entity that refers to itself never expands; the chapter is broken,
    // not hostile.
    const QByteArray selfReference
        = "<?xml version=\"1.0\"?><!DOCTYPE html [<!ENTITY e \"a&e;\">]><html><body><p>&e; x</p></body></html>";
    EXPECT_EQ(readChapter(selfReference), QStringLiteral("&e; x"));

    // Ten levels of ten references each, never used: nothing expands.
    QByteArray unusedLaughs = "<?xml version=\"1.0\"?><!DOCTYPE html [<!ENTITY l0 \"lol\">";
    // Each level is ten times as long as the one below it: l0 has 3 characters, l1 has 30, and
    // level n has 3 times 10 to the power n.
    for (int i = 1; i <= 9; ++i) {
        unusedLaughs += "<!ENTITY l" + QByteArray::number(i) + " \"";
        for (int k = 0; k < 10; ++k)
            unusedLaughs += "&l" + QByteArray::number(i - 1) + ";";
        unusedLaughs += "\">";
    }
    // This copy has to be made before the next statement, which adds a different ending to the
    // same declarations.
    const QByteArray usedLaughs = unusedLaughs + "]><html><body><p>&l6;</p></body></html>";
    unusedLaughs += "]><html><body><p>quiet</p></body></html>";
    // Declaring l9 costs nothing as long as no reference uses it, so a limit on the declared size
    // would wrongly refuse this chapter.
    EXPECT_EQ(readChapter(unusedLaughs), QStringLiteral("quiet"));
    // l6 is 3,000,000 characters: past the budget of 1,000,000.
    EXPECT_EQ(readChapter(usedLaughs),
              QStringLiteral("Error extracting EPUB: a chapter declares XML entities that expand to more than 1000000 "
                             "characters"));

    // No single entity is large, but the chapter names one very often.
    QByteArray often = "<?xml version=\"1.0\"?><!DOCTYPE html [<!ENTITY k \"" + QByteArray(2000, 'k')
        + "\">]><html><body><p>";
    // 600 references of 2,000 characters come to 1,200,000. The budget therefore has to add up the
    // expansions over the chapter, not measure them one at a time.
    for (int i = 0; i < 600; ++i)
        often += "&k;";
    often += "</p></body></html>";
    EXPECT_TRUE(readChapter(often).startsWith(QStringLiteral("Error extracting EPUB: a chapter declares XML entities")));
}

// A book that parses correctly but holds no words gives a fixed sentence and not an empty string.
TEST(EpubText, GivesItsFixedTextsForBooksWithoutText)
{
    // The alt text "A picture" must not count as text. The image itself is a manifest item outside
    // the spine, so its bytes are never read as a chapter.
    const QByteArray imagesOnly = makeEpub({
        chapter(QStringLiteral("c1"), QStringLiteral("<img src=\"a.png\" alt=\"A picture\"/>")),
        chapter(QStringLiteral("c2"), QStringLiteral("<div><img src=\"b.png\"/></div>")),
        EpubItem{QStringLiteral("img"), QStringLiteral("a.png"), QByteArray(100, '\x89'), QStringLiteral("image/png"), false},
    });
    EXPECT_EQ(extract(imagesOnly), QStringLiteral("No text found in EPUB."));
}

// The cases fail at successive stages of opening a book: the archive, its container file, the
// package document it names, and the parsing of that document. Each stage has its own wording.
TEST(EpubText, NamesWhyAFileIsNoBook)
{
    // The ZIP fragment is given with its length of 8 because it contains zero bytes, at which a
    // plain C string would end. Only the start of a message is compared, as more detail may follow
    // it.
    struct Case {
        const char* label;
        QByteArray bytes;
        QString expectedStart;
    } cases[] = {
        {"a ZIP without container.xml",
         makeZip({{QStringLiteral("mimetype"), "application/epub+zip", true}, {QStringLiteral("a.txt"), "hello"}}),
         QStringLiteral("Error extracting EPUB: the archive holds no META-INF/container.xml")},
        {"the start of a ZIP and nothing else", QByteArray("PK\x03\x04\x14\0\0\0", 8),
         QStringLiteral("Error extracting EPUB: the file is no readable ZIP archive")},
        {"a container naming a missing package",
         makeZip({{QStringLiteral("META-INF/container.xml"),
                   "<container><rootfiles><rootfile full-path=\"x.opf\"/></rootfiles></container>"}}),
         QStringLiteral("Error extracting EPUB: the package document x.opf is missing")},
        {"a broken package document",
         makeZip({{QStringLiteral("META-INF/container.xml"),
                   "<container><rootfiles><rootfile full-path=\"x.opf\"/></rootfiles></container>"},
                  {QStringLiteral("x.opf"), "<package><manifest>"}}),
         QStringLiteral("Error extracting EPUB: x.opf is not well-formed XML")},
    };
    for (const Case& c : cases) {
        const QString text = extract(c.bytes);
        EXPECT_TRUE(text.startsWith(c.expectedStart)) << c.label << ": " << text.toStdString();
    }
}

// Hostile books end in the error text, quickly, whatever they try.
TEST(EpubText, StopsHostileBooks)
{
    // The same doubling of references as in the entity test, but here the body uses the top level:
    // l9 would be 3,000,000,000 characters, so the refusal has to come before the text is built.
    QByteArray lol = "<?xml version=\"1.0\"?><!DOCTYPE html [<!ENTITY l0 \"lol\">";
    for (int i = 1; i <= 9; ++i) {
        lol += "<!ENTITY l" + QByteArray::number(i) + " \"";
        for (int k = 0; k < 10; ++k)
            lol += "&l" + QByteArray::number(i - 1) + ";";
        lol += "\">";
    }
    lol += "]><html xmlns=\"http://www.w3.org/1999/xhtml\"><body><p>&l9;</p></body></html>";

    struct Case {
        const char* label;
        QByteArray book;
        QString expectedStart;
    } cases[] = {
        {"entity expansion in a chapter", makeEpub({EpubItem{QStringLiteral("c"), QStringLiteral("c.xhtml"), lol}}),
         QStringLiteral("Error extracting EPUB: a chapter declares XML entities")},
    };
    for (const Case& c : cases) {
        const QString text = extract(c.book);
        // The message is cut to 300 characters, so a failure that did return expanded text would
        // not flood the log.
        EXPECT_TRUE(text.startsWith(c.expectedStart)) << c.label << ": " << text.left(300).toStdString();
    }
}

// The limit applies to what the book unpacks to, so a small file can still be refused.
TEST(EpubText, RefusesAZipBomb)
{
    // 300 MB of zeros deflate to about 300 KB: far over the inflate budget.
    const QByteArray zeros(300 * 1024 * 1024, '\0');
    const QByteArray book = makeEpub({EpubItem{QStringLiteral("c"), QStringLiteral("c.xhtml"), zeros}});
    // Confirms the premise: the file itself is below 1 MiB, so its own size cannot be the reason
    // for the refusal.
    EXPECT_LT(book.size(), 1024 * 1024);
    EXPECT_TRUE(extract(book).startsWith(QStringLiteral("Error extracting EPUB: the book unpacks to more than 128 MB")));
}

// The budget must hold against the bytes that really come out, since the size in an entry's
// headers is only a claim.
TEST(EpubText, StopsInflatingAnEntryThatLiesAboutItsSize)
{
    QByteArray zip = makeZip({{QStringLiteral("big.txt"), QByteArray(50'000, 'a')}});
    // Claim 100 bytes in the local header (offset 22) and the central
    // directory entry (offset 24).
    const auto patch = [&zip](qsizetype at) {
        // The size field is four bytes, least significant first, so 100, 0, 0, 0 reads as 100 in
        // place of the true 50,000.
        zip[at] = 100;
        zip[at + 1] = zip[at + 2] = zip[at + 3] = 0;
    };
    // The archive has a single entry, so the first signature found is the right one. Both records
    // are changed so that they still agree with each other.
    patch(zip.indexOf("PK\x03\x04") + 22);
    patch(zip.indexOf("PK\x01\x02") + 24);
    // The declared 100 bytes pass the check before reading; the inflated
    // bytes run past the budget of 1000 and that stops the read.
    ZipArchive archive(zip, 1000);
    try {
        // This read must throw. If it returns, the next line records the failure, since a test
        // without an exception would otherwise pass.
        archive.read(0);
        ADD_FAILURE() << "an entry that inflates past the budget was read";
    } catch (const EpubError& e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("looks like a ZIP bomb"))) << e.what();
    }
}

// Depth must not exhaust the call stack, whichever way the chapter takes. Code that recursed once
// per element would crash here.
TEST(EpubText, SurvivesAMillionNestedElements)
{
    QByteArray open;
    QByteArray close;
    for (int i = 0; i < 1'000'000; ++i) {
        // The tags are collected apart so that the same opening run serves both chapters, once
        // with its closing tags and once without.
        open += "<div>";
        close += "</div>";
    }
    // Well-formed, the XML reader takes it in one pass; left open, it is
    // refused before the HTML parser starts on it.
    const QByteArray wellFormed = xhtml(QString()).replace("<body>", "<body>" + open + "deep" + close);
    // A million levels are accepted here, so the limit of 512 in the next check belongs to the
    // HTML5 path and not to chapters in general.
    EXPECT_EQ(readChapter(wellFormed), QStringLiteral("deep"));
    EXPECT_EQ(readChapter("<html><body>" + open + "deep"),
              QStringLiteral("Error extracting EPUB: a chapter nests its elements more than 512 deep, deeper than "
                             "any book does"));
}

// A missing list and an empty one are both valid input and mean that there is nothing to add.
TEST(EpubText, AppendsNothingForNoChapters)
{
    // The buffer starts with text in it, so clearing or overwriting it would show, as would a
    // stray separator.
    QString buffer = QStringLiteral("kept");
    _appendEpubChaptersText(nullptr, buffer);
    const EpubChapterList empty;
    _appendEpubChaptersText(&empty, buffer);
    EXPECT_EQ(buffer, QStringLiteral("kept"));
}

} // namespace

// The book's text is collapsed in stretches of 65,536 characters: a run of
// separators across a stretch's end is still one space, and the text on
// either side comes through whole.
TEST(EpubText, CollapsesARunOfSeparatorsAcrossAStretchsEnd)
{
    // The run is four separators long. After 65,534 letters it is split two and two by the
    // stretch's end, after 65,535 one and three, and after 65,536 it begins exactly with the
    // second stretch. Whether a space was already written has to carry over from one stretch to
    // the next, or the split runs would give two.
    for (const qsizetype before : {qsizetype(65'534), qsizetype(65'535), qsizetype(65'536)}) {
        const QString text = QString(before, QLatin1Char('a')) + QStringLiteral(" \n\t ") + QStringLiteral("b\U0001F600");
        // The emoji takes two UTF-16 units and follows the run, which checks that the text after
        // the border arrives complete.
        EXPECT_EQ(collapseSeparators(text), QString(before, QLatin1Char('a')) + QStringLiteral(" b\U0001F600"))
            << before;
    }
}
