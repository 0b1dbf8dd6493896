#include "EpubText.h"
#include "IntakeFixtures.h"
#include "ZipArchive.h"

#include <gtest/gtest.h>

using namespace tevilo;
using tevilo::testing::EpubItem;
using tevilo::testing::makeEpub;
using tevilo::testing::makeZip;
using tevilo::testing::navDocument;
using tevilo::testing::xhtml;

namespace {

QString extract(const QByteArray& epub)
{
    return _extractEpubTextInWorker(epub);
}

EpubItem chapter(const QString& id, const QString& body, bool inSpine = true)
{
    EpubItem item{id, id + QStringLiteral(".xhtml"), xhtml(body)};
    item.inSpine = inSpine;
    return item;
}

EpubItem nav(const QString& list)
{
    EpubItem item{QStringLiteral("nav"), QStringLiteral("nav.xhtml"), navDocument(list)};
    item.properties = QStringLiteral("nav");
    item.inSpine = false;
    return item;
}

TEST(EpubText, ReadsNestedChaptersDepthFirst)
{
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

TEST(EpubText, FallsBackToTheNcx)
{
    const QByteArray ncx
        = "<?xml version=\"1.0\"?><ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\" version=\"2005-1\"><navMap>"
          "<navPoint id=\"p1\"><navLabel><text>Two</text></navLabel><content src=\"two.xhtml\"/>"
          "<navPoint id=\"p2\"><navLabel><text>One</text></navLabel><content src=\"one.xhtml#s1\"/></navPoint>"
          "</navPoint></navMap></ncx>";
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

TEST(EpubText, TakesTheBodysTextContent)
{
    struct Case {
        const char* label;
        QByteArray markup;
        QString expected;
    } cases[] = {
        {"adjacent paragraphs join", xhtml(QStringLiteral("<p>one</p><p>two</p>")), QStringLiteral("onetwo")},
        {"script and style count", xhtml(QStringLiteral("<style>p{}</style><p>a</p><script>b()</script>")),
         QStringLiteral("p{}ab()")},
        {"white space collapses",
         xhtml(QStringLiteral("\n\t<p>a \t\n b\u00a0\u2003c\u3000</p>\r\n<p>\u0085d</p>")),
         QStringLiteral("a b c \u0085d")}, // U+0085 is trimmed, never collapsed
        {"CDATA and entities", xhtml(QStringLiteral("<p><![CDATA[x<y]]> &amp; &#x263A;</p>")),
         QStringLiteral("x<y & \u263A")},
        {"head text is no body text", xhtml(QStringLiteral("<p>body</p>")), QStringLiteral("body")},
        {"HTML named entity, read by the HTML parser",
         "<!DOCTYPE html><html xmlns=\"http://www.w3.org/1999/xhtml\"><body><p>a&nbsp;b&eacute;</p></body></html>",
         QStringLiteral("a b\u00e9")},
        {"tag soup", "<html><body><p>one<p>two<br>three<div>four", QStringLiteral("onetwothreefour")},
        {"no body element in XML", "<?xml version=\"1.0\"?><doc><p>x</p></doc>", QStringLiteral("No text found in EPUB.")},
        {"UTF-16 tag soup", QByteArray("\xff\xfe", 2) + QByteArray(reinterpret_cast<const char*>(u"<p>wide<br>"), 22),
         QStringLiteral("wide")},
    };
    for (const Case& c : cases) {
        const QByteArray book = makeEpub({EpubItem{QStringLiteral("c"), QStringLiteral("c.xhtml"), c.markup}});
        EXPECT_EQ(extract(book), c.expected) << c.label;
    }
}

TEST(EpubText, GivesItsFixedTextsForBooksWithoutText)
{
    const QByteArray imagesOnly = makeEpub({
        chapter(QStringLiteral("c1"), QStringLiteral("<img src=\"a.png\" alt=\"A picture\"/>")),
        chapter(QStringLiteral("c2"), QStringLiteral("<div><img src=\"b.png\"/></div>")),
        EpubItem{QStringLiteral("img"), QStringLiteral("a.png"), QByteArray(100, '\x89'), QStringLiteral("image/png"), false},
    });
    EXPECT_EQ(extract(imagesOnly), QStringLiteral("No text found in EPUB."));
}

TEST(EpubText, NamesWhyAFileIsNoBook)
{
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
    QByteArray lol = "<?xml version=\"1.0\"?><!DOCTYPE html [<!ENTITY l0 \"lol\">";
    for (int i = 1; i <= 9; ++i) {
        lol += "<!ENTITY l" + QByteArray::number(i) + " \"";
        for (int k = 0; k < 10; ++k)
            lol += "&l" + QByteArray::number(i - 1) + ";";
        lol += "\">";
    }
    lol += "]><html xmlns=\"http://www.w3.org/1999/xhtml\"><body><p>&l9;</p></body></html>";

    EpubItem climbing = chapter(QStringLiteral("c"), QStringLiteral("<p>x</p>"));
    climbing.href = QStringLiteral("../../../etc/passwd");

    struct Case {
        const char* label;
        QByteArray book;
        QString expectedStart;
    } cases[] = {
        {"entity expansion in a chapter", makeEpub({EpubItem{QStringLiteral("c"), QStringLiteral("c.xhtml"), lol}}),
         QStringLiteral("Error extracting EPUB: a chapter declares XML entities")},
        {"a path climbing out of the book", makeEpub({climbing}),
         QStringLiteral("Error extracting EPUB: the book refers to \"../../../etc/passwd\", which lies outside")},
    };
    for (const Case& c : cases) {
        const QString text = extract(c.book);
        EXPECT_TRUE(text.startsWith(c.expectedStart)) << c.label << ": " << text.left(300).toStdString();
    }
}

TEST(EpubText, RefusesAZipBomb)
{
    // 300 MB of zeros deflate to about 300 KB: far over the inflate budget.
    const QByteArray zeros(300 * 1024 * 1024, '\0');
    const QByteArray book = makeEpub({EpubItem{QStringLiteral("c"), QStringLiteral("c.xhtml"), zeros}});
    EXPECT_LT(book.size(), 1024 * 1024);
    EXPECT_TRUE(extract(book).startsWith(QStringLiteral("Error extracting EPUB: the book unpacks to more than 128 MB")));
}

TEST(EpubText, StopsInflatingAnEntryThatLiesAboutItsSize)
{
    QByteArray zip = makeZip({{QStringLiteral("big.txt"), QByteArray(50'000, 'a')}});
    // Claim 100 bytes in the local header (offset 22) and the central
    // directory entry (offset 24).
    const auto patch = [&zip](qsizetype at) {
        zip[at] = 100;
        zip[at + 1] = zip[at + 2] = zip[at + 3] = 0;
    };
    patch(zip.indexOf("PK\x03\x04") + 22);
    patch(zip.indexOf("PK\x01\x02") + 24);
    ZipArchive archive(zip, 1000);
    try {
        const QByteArray data = archive.read(0);
        EXPECT_LE(data.size(), 1000); // libzip stopped at the declared size, or we did
    } catch (const std::exception& e) {
        SUCCEED() << e.what();
    }
}

TEST(EpubText, SurvivesAMillionNestedElements)
{
    QByteArray open;
    QByteArray close;
    for (int i = 0; i < 1'000'000; ++i) {
        open += "<div>";
        close += "</div>";
    }
    // Well-formed, the XML reader takes it in one pass; left open, the HTML
    // parser is stopped by its time limit.
    const QByteArray wellFormed = xhtml(QString()).replace("<body>", "<body>" + open + "deep" + close);
    EXPECT_EQ(extract(makeEpub({EpubItem{QStringLiteral("c"), QStringLiteral("c.xhtml"), wellFormed}})),
              QStringLiteral("deep"));
    const QByteArray unclosed = "<html><body>" + open + "deep";
    EXPECT_TRUE(extract(makeEpub({EpubItem{QStringLiteral("c"), QStringLiteral("c.xhtml"), unclosed}}))
                    .startsWith(QStringLiteral("Error extracting EPUB: its chapters take too long to parse")));
}

TEST(EpubText, AppendsNothingForNoChapters)
{
    QString buffer = QStringLiteral("kept");
    _appendEpubChaptersText(nullptr, buffer, std::chrono::steady_clock::now());
    const EpubChapterList empty;
    _appendEpubChaptersText(&empty, buffer, std::chrono::steady_clock::now());
    EXPECT_EQ(buffer, QStringLiteral("kept"));
}

} // namespace
