// fuzz_seeds DIR: writes a starting corpus for each fuzz target into
// DIR/<target>/, made here (QPdfWriter, libzip), never taken from elsewhere.
#include "IntakeFixtures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <utility>

using namespace tevilo::testing;

namespace {

// Makes the folder if needed and replaces a file of the same name. A file that cannot be opened is
// passed over without a word, and main's exit code does not show it.
void put(const QString& dir, const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(dir);
    QFile out(dir + QLatin1Char('/') + name);
    if (out.open(QIODevice::WriteOnly))
        out.write(bytes);
}

// The contents list nests a second level that points into the same chapter by fragment, and leaves
// out x.xhtml, so one chapter has no title there. The last chapter is no well-formed XML: its
// paragraph and line break are never closed.
QByteArray nestedBook()
{
    EpubItem nav(QStringLiteral("nav"), QStringLiteral("nav.xhtml"),
                 navDocument(QStringLiteral("<ol><li><a href=\"a.xhtml\">A</a><ol><li><a href=\"a.xhtml#s\">A1</a>"
                                            "</li></ol></li><li><a href=\"b.xhtml\">B</a></li></ol>")),
                 QStringLiteral("application/xhtml+xml"), false);
    // This property is how an EPUB 3 manifest marks its navigation document; the id alone would
    // not.
    nav.properties = QStringLiteral("nav");
    return makeEpub({nav,
                     EpubItem(QStringLiteral("a"), QStringLiteral("a.xhtml"), xhtml(QStringLiteral("<p>Ay</p>"))),
                     EpubItem(QStringLiteral("x"), QStringLiteral("x.xhtml"), xhtml(QStringLiteral("<p>unnamed</p>"))),
                     EpubItem(QStringLiteral("b"), QStringLiteral("b.xhtml"), "<html><body><p>soup<br>&nbsp;")});
}

// The older form of contents, an NCX file in place of a navigation document. Its only entry has a
// target but no label, and the last argument repeats the id of the NCX item.
QByteArray ncxBook()
{
    const QByteArray ncx = "<?xml version=\"1.0\"?><ncx><navMap><navPoint><content src=\"c.xhtml\"/></navPoint>"
                           "</navMap></ncx>";
    return makeEpub({EpubItem(QStringLiteral("c"), QStringLiteral("c.xhtml"), xhtml(QStringLiteral("<p>one</p>"))),
                     EpubItem(QStringLiteral("ncx"), QStringLiteral("toc.ncx"), ncx,
                              QStringLiteral("application/x-dtbncx+xml"), false)},
                    QStringLiteral("ncx"));
}

// A book one folder down, with a fragment manifest item, an href out of the
// book and a Latin-1 chapter that is no XML.
QByteArray awkwardBook()
{
    // Names a place inside a.xhtml, which the book already lists under another id. With hasFile
    // off it stands in the manifest without a file of its own.
    EpubItem part(QStringLiteral("a2"), QStringLiteral("a.xhtml#p2"), QByteArray());
    part.hasFile = false;
    EpubItem outside(QStringLiteral("img"), QStringLiteral("../../cover.png"), QByteArray(), QStringLiteral("image/png"),
                     false);
    outside.hasFile = false;
    // The percent sign here begins no valid escape, so code that decodes hrefs meets a malformed
    // one.
    EpubItem percent(QStringLiteral("p"), QStringLiteral("100%.xhtml"),
                     "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><html><body><p>caf\xe9<br>cr\xe8me");
    return makeEpub({EpubItem(QStringLiteral("a"), QStringLiteral("a.xhtml"),
                              xhtml(QStringLiteral("<h1>Loomings</h1><p>Call&nbsp;me<ruby>x<rt>y</rt></ruby></p>"))),
                     part, outside, percent},
                    QString(), QStringLiteral("epub/"));
}

} // namespace

int main(int argc, char** argv)
{
    // Has to come before the application object, which chooses its platform when constructed.
    // makePdf draws its pages with Qt and this lets it do so without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the application object is made, because that takes Qt's own options out of
    // argc and argv.
    if (argc != 2) {
        std::fputs("usage: fuzz_seeds DIR\n", stderr);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);

    const QByteArray book = nestedBook();
    const QByteArray pdf = makePdf({QStringLiteral("First page\nof text"), QStringLiteral("Second page")});
    const QByteArray chapter = xhtml(QStringLiteral("<p>a <b>b</b> <![CDATA[c]]> &amp; <script>d</script></p>"));

    put(root + QStringLiteral("/fuzz_sniff"), QStringLiteral("text"), "Call me Ishmael.\n");
    // fuzz_sniff looks at no more than the first 4096 bytes, so a longer seed would only carry
    // bytes that are never read. A shorter file is kept whole.
    put(root + QStringLiteral("/fuzz_sniff"), QStringLiteral("pdf"), pdf.left(4096));
    put(root + QStringLiteral("/fuzz_sniff"), QStringLiteral("zip"), book.left(4096));
    put(root + QStringLiteral("/fuzz_utf8"), QStringLiteral("mixed"),
        QByteArray::fromHex("61F18080E180C262806380BF64EFBBBFC3A9E282ACF09F9880F4908080"));
    put(root + QStringLiteral("/fuzz_utf8"), QStringLiteral("text"), QStringLiteral("Ça va? Привет, 世界 😀").toUtf8());
    // fuzz_text: a few legacy encodings (Shift_JIS, GB18030, Windows-1251,
    // Windows-1252), written out as bytes.
    put(root + QStringLiteral("/fuzz_text"), QStringLiteral("shift_jis"),
        QByteArray::fromHex("82B182F182C982BF82CD81418E848A0C8A7093AA82CC967B82F093C782F182BE8142"));
    put(root + QStringLiteral("/fuzz_text"), QStringLiteral("gb18030"),
        QByteArray::fromHex("C7EBB7C3CECA446562696171CDF8D5BEA3ACB0E6B1BE312E31B7A2B2BCA1A3"));
    put(root + QStringLiteral("/fuzz_text"), QStringLiteral("windows-1251"),
        QByteArray::fromHex("CFF0E8E2E5F22C20ECE8F02120DDF2EE20F2E5EAF1F22E"));
    // The literal is split before the last e because a hex escape takes in every hex digit that
    // follows it: unsplit, that e would become part of the escape. The latin1 page below is split
    // before its c for the same reason.
    put(root + QStringLiteral("/fuzz_text"), QStringLiteral("windows-1252"), "Caf\xe9 cr\xe8me br\xfbl\xe9" "e \x80 5\n");
    // fuzz_words: a head size, then UTF-16 in little-endian order.
    for (const auto& [name, words] : {std::pair{QStringLiteral("japanese"), QString::fromUtf16(u"私は日本語を話します。 Debian のインストール")},
                                      std::pair{QStringLiteral("mixed"), QString::fromUtf16(u"ภาษาไทย😀 今天\u0301天气 🇯🇵🇯🇵 a\u0085b")}}) {
        // The head size of 7 falls at a telling place in the mixed text: its seven Thai letters
        // are one unit each, so the split comes just before the surrogate pair of the emoji.
        QByteArray bytes(1, char(7));
        for (const QChar c : words) {
            // The low byte goes first, as fuzz_words puts its units together again. The first
            // Japanese character, U+79C1, becomes C1 79, so that seed begins 07 C1 79.
            bytes += char(c.unicode() & 0xFF);
            bytes += char(c.unicode() >> 8);
        }
        put(root + QStringLiteral("/fuzz_words"), name, bytes);
    }
    // The same book that gave the zip sample above, here uncut, since the end of a ZIP holds the
    // directory needed to open it.
    put(root + QStringLiteral("/fuzz_epub"), QStringLiteral("nested.epub"), book);
    put(root + QStringLiteral("/fuzz_epub"), QStringLiteral("ncx.epub"), ncxBook());
    put(root + QStringLiteral("/fuzz_epub"), QStringLiteral("awkward.epub"), awkwardBook());
    put(root + QStringLiteral("/fuzz_html"), QStringLiteral("xhtml"), chapter);
    // The declared entity expands to two further entities, while the body also uses one that is
    // declared nowhere and a name in capitals that only HTML knows.
    put(root + QStringLiteral("/fuzz_html"), QStringLiteral("entities"),
        "<?xml version=\"1.0\"?><!DOCTYPE html [<!ENTITY e \"&amp;&nbsp;\">]><html><head><title/></head><body>"
        "<p>&e;&mdash;&LT;&foo;</p><svg><style>x</style></svg></body></html>");
    put(root + QStringLiteral("/fuzz_html"), QStringLiteral("latin1"),
        "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\"></head>"
        "<body><div><div><p>\x93" "caf\xe9\x94<script>'<div>'</script>");
    // Bold and italic close in the wrong order, and the cell, paragraphs and list items are left
    // open, so the parser has to repair the tree.
    put(root + QStringLiteral("/fuzz_html"), QStringLiteral("soup"),
        "<!DOCTYPE html><html><body><table><tr><td>a<p>b<b>c<i>d</b>e</i><ul><li>f<li>g</ul>&eacute;</body>");
    put(root + QStringLiteral("/fuzz_pdf"), QStringLiteral("two-pages.pdf"), pdf);
    return 0;
}
