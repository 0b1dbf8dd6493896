// intake_bench: the document intake's benchmarks.
//   intake_bench make-pdf FILE PAGES   draws a PDF of PAGES pages with QPdfWriter
//   intake_bench make-epub FILE MB     zips an EPUB with about MB megabytes of text
//   intake_bench make-sjis FILE        writes just under 10 MB of Japanese text in Shift_JIS
//   intake_bench read-text FILE ROUNDS reads and decodes a TXT file as the import's worker does
//                                      and prints the median time in ms, the characters and
//                                      the encoding it was taken to be in
//   intake_bench [benchmark flags]     UTF-8 decoding throughput, Qt's decoder as reference
// bench_intake.sh times the whole import (tevilo-extract) against pdftotext
// and pandoc on the made files.
#include "BenchText.h"
#include "intake/TextContent.h"
#include "intake/TextDecoder.h"
#include "intake/Utf8Decoder.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>
#include <zip.h>

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <vector>

#include <iconv.h>

namespace {

// None of these 28 words needs escaping in XML, so makeEpub can paste sentences straight into its
// markup. They are plain ASCII, so one character is one byte in UTF-8, which the size sums in
// makeEpub and decodingInput rely on.
const char* const kWords[] = {"whale", "sea", "ship", "captain", "harpoon", "the", "of", "and", "a", "to",
                              "Ishmael", "Queequeg", "Ahab", "white", "voyage", "Nantucket", "ocean", "sailor",
                              "in", "was", "his", "that", "with", "upon", "deck", "mast", "storm", "quiet"};

// The generator is taken by reference, so each call goes on from where the last one stopped. With
// the fixed seeds its callers use, the same arguments give the same text on every run and timings
// stay comparable.
QString sentence(QRandomGenerator& rng, int words)
{
    QString s;
    for (int i = 0; i < words; ++i) {
        if (i > 0)
            s += QLatin1Char(' ');
        s += QLatin1String(kWords[rng.bounded(int(std::size(kWords)))]);
    }
    return s;
}

int makePdf(const QString& path, int pages)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    QPdfWriter writer(&out);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // At 72 dots per inch one painter unit is one point. The 50 lines of a page then start at y =
    // 40 and end at 40 + 49 * 15 = 775, within the 842 points of an A4 page.
    writer.setResolution(72);
    // Declared after the writer and the file, the painter is destroyed first. That ends the PDF
    // while both are still there to take its last bytes.
    QPainter painter(&writer);
    QFont font = painter.font();
    font.setPointSize(10);
    painter.setFont(font);
    QRandomGenerator rng(1851);
    // Beginning to paint already opens the first page, so a break comes only before the later
    // ones. A count of 0 still gives a PDF with one blank page.
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        for (int line = 0; line < 50; ++line)
            painter.drawText(40, 40 + line * 15, sentence(rng, 9));
    }
    return 0;
}

int makeEpub(const QString& path, int megabytes)
{
    // Entry i of files is stored under entry i of names, so the two must be filled in step. libzip
    // reads the buffers only in zip_close and, with the last argument of zip_source_buffer at 0,
    // does not own them, so files must stay unchanged until then.
    std::vector<QByteArray> files;
    std::vector<QByteArray> names;
    QRandomGenerator rng(1851);
    QString manifest;
    QString spine;
    QString nav;
    const int chapters = 40;
    // The cast comes first so that the product is not computed in int, which 2048 MB would
    // overflow. For 10 MB a chapter's goal is 10 * 1024 * 1024 / 40 = 262,144 characters; the loop
    // below adds whole paragraphs until it is reached, so a chapter runs over by less than one
    // paragraph.
    const qsizetype perChapter = qsizetype(megabytes) * 1024 * 1024 / chapters;
    for (int c = 0; c < chapters; ++c) {
        QString body;
        while (body.size() < perChapter)
            body += QStringLiteral("<p>") + sentence(rng, 60) + QStringLiteral(".</p>\n");
        const QString name = QStringLiteral("ch%1.xhtml").arg(c);
        names.push_back((QStringLiteral("OEBPS/") + name).toUtf8());
        files.push_back((QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<html xmlns=\"http://www.w3.org/1999/"
                                        "xhtml\"><head><title>%1</title></head><body><h1>Chapter %1</h1>\n")
                             .arg(c)
                         + body + QStringLiteral("</body></html>"))
                            .toUtf8());
        manifest += QStringLiteral("<item id=\"c%1\" href=\"%2\" media-type=\"application/xhtml+xml\"/>").arg(c).arg(name);
        spine += QStringLiteral("<itemref idref=\"c%1\"/>").arg(c);
        nav += QStringLiteral("<li><a href=\"%1\">Chapter %2</a></li>").arg(name).arg(c);
    }
    names.push_back("OEBPS/nav.xhtml");
    files.push_back((QStringLiteral("<?xml version=\"1.0\"?><html xmlns=\"http://www.w3.org/1999/xhtml\" "
                                    "xmlns:epub=\"http://www.idpf.org/2007/ops\"><head><title>c</title></head><body>"
                                    "<nav epub:type=\"toc\"><ol>")
                     + nav + QStringLiteral("</ol></nav></body></html>"))
                        .toUtf8());
    manifest += QStringLiteral("<item id=\"nav\" href=\"nav.xhtml\" media-type=\"application/xhtml+xml\" properties=\"nav\"/>");
    names.push_back("OEBPS/content.opf");
    files.push_back(QStringLiteral("<?xml version=\"1.0\"?><package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\" "
                                   "unique-identifier=\"id\"><metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
                                   "<dc:identifier id=\"id\">bench</dc:identifier><dc:title>Bench</dc:title>"
                                   "<dc:language>en</dc:language></metadata><manifest>%1</manifest><spine>%2</spine>"
                                   "</package>")
                        .arg(manifest, spine)
                        .toUtf8());
    names.push_back("META-INF/container.xml");
    files.push_back("<?xml version=\"1.0\"?><container version=\"1.0\" xmlns=\"urn:oasis:names:tc:opendocument:xmlns:"
                    "container\"><rootfiles><rootfile full-path=\"OEBPS/content.opf\" "
                    "media-type=\"application/oebps-package+xml\"/></rootfiles></container>");

    int error = 0;
    QFile::remove(path);
    zip_t* archive = zip_open(path.toLocal8Bit().constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return 1;
    static const char kMime[] = "application/epub+zip";
    // EPUB wants this entry first in the archive and uncompressed, so that a reader finds the type
    // at a fixed place. It must be added before the loop below. The - 1 leaves out the closing
    // NUL, for 20 bytes.
    zip_int64_t mime = zip_file_add(archive, "mimetype", zip_source_buffer(archive, kMime, sizeof kMime - 1, 0), 0);
    zip_set_file_compression(archive, zip_uint64_t(mime), ZIP_CM_STORE, 0);
    for (size_t i = 0; i < files.size(); ++i)
        zip_file_add(archive, names[i].constData(),
                     zip_source_buffer(archive, files[i].constData(), zip_uint64_t(files[i].size()), 0), 0);
    // The archive is compressed and written only here, so a full disk or an unwritable path shows
    // up in this result and not in the calls above.
    return zip_close(archive) == 0 ? 0 : 1;
}

// Japanese prose in Shift_JIS, encoded by iconv and cut after the last
// line that fits in 10,400,000 bytes (the import takes up to 10 MB).
int makeShiftJis(const QString& path)
{
    QByteArray in = tevilo::bench::makeJapaneseText(5'600'000).toUtf8();
    // The UTF-8 length is room enough: Shift_JIS takes at most two bytes for a character, and
    // those of two bytes there need two or three in UTF-8, while ASCII stays at one.
    QByteArray out(in.size(), '\0');
    const iconv_t cd = iconv_open("SHIFT_JIS", "UTF-8");
    if (cd == iconv_t(-1))
        return 1;
    char* from = in.data();
    size_t fromLeft = size_t(in.size());
    char* to = out.data();
    size_t toLeft = size_t(out.size());
    // iconv moves all four variables forward as it goes, so afterwards the distance from the start
    // of out to its pointer is the encoded length. It gives -1 for a character Shift_JIS lacks,
    // and then no file is written.
    const bool whole = iconv(cd, &from, &fromLeft, &to, &toLeft) != size_t(-1);
    iconv_close(cd);
    if (!whole)
        return 1;
    out.truncate(to - out.data());
    // The search runs backwards from this index. Cutting after a newline cannot split a two-byte
    // character, since the second byte of one is 0x40 or more and so never a newline.
    const qsizetype end = out.lastIndexOf('\n', 10'400'000);
    if (end < 0)
        return 1;
    out.truncate(end + 1);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size() ? 0 : 1;
}

// Needs at least one round, or there would be no median to take; main raises smaller counts to 1.
int readText(const QString& path, int rounds)
{
    std::vector<double> ms;
    qsizetype characters = 0;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer clock;
        clock.start();
        const QString text = tevilo::_readTextContentInWorker(path);
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
        characters = text.size();
    }
    std::sort(ms.begin(), ms.end());
    // The file is read once more, outside the timed rounds, because the encoding is printed but
    // must not count in the figure.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    // The middle of the sorted times is the median for an odd count. For an even one it is the
    // upper of the two middle times: 4 rounds print the third smallest.
    std::printf("%.2f %lld %s\n", ms[ms.size() / 2], (long long)characters,
                tevilo::textEncodingOf(file.readAll()).constData());
    return 0;
}

// 10 MB of mostly ASCII prose with multi-byte letters and, every few
// hundred bytes, an invalid byte.
QByteArray decodingInput()
{
    // The fixed seed gives both decoders the very same bytes, without which their throughputs
    // could not be compared.
    QRandomGenerator rng(7);
    QByteArray bytes;
    bytes.reserve(10 * 1024 * 1024 + 64);
    while (bytes.size() < 10 * 1024 * 1024) {
        bytes += sentence(rng, 12).toUtf8();
        bytes += " caf\xc3\xa9 \xe2\x80\x94 ";
        // About one round in four adds a byte from 0x80 to 0xFF. It stands between a space and the
        // ASCII letter of the next sentence, so it is invalid whichever it is: a continuation byte
        // has no lead before it, and a lead byte has no continuation after it.
        if (rng.bounded(4) == 0)
            bytes += char(0x80 + rng.bounded(0x80));
    }
    return bytes;
}

void BM_Utf8DecodeTevilo(benchmark::State& state)
{
    // Made before the loop, so that building the text is not timed.
    const QByteArray input = decodingInput();
    for (auto _ : state)
        benchmark::DoNotOptimize(tevilo::decodeUtf8(input));
    // Total bytes over all iterations, from which the library works out bytes per second.
    state.SetBytesProcessed(int64_t(state.iterations()) * input.size());
}
BENCHMARK(BM_Utf8DecodeTevilo)->Unit(benchmark::kMillisecond);

void BM_Utf8DecodeQt(benchmark::State& state)
{
    const QByteArray input = decodingInput();
    for (auto _ : state)
        benchmark::DoNotOptimize(QString::fromUtf8(input));
    state.SetBytesProcessed(int64_t(state.iterations()) * input.size());
}
BENCHMARK(BM_Utf8DecodeQt)->Unit(benchmark::kMillisecond);

} // namespace

// The made-up commands are looked for before the benchmark library sees the arguments. One with
// too few arguments matches none of them and falls through to the benchmarks, as make-pdf does
// without its page count.
int main(int argc, char** argv)
{
    if (argc >= 4 && std::strcmp(argv[1], "make-pdf") == 0) {
        // Qt picks its platform while the application object is constructed, so this must be set
        // before it. Drawing text needs that object for its fonts, and offscreen lets it start
        // without a display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        return makePdf(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    }
    if (argc >= 3 && std::strcmp(argv[1], "make-sjis") == 0)
        return makeShiftJis(QString::fromLocal8Bit(argv[2]));
    if (argc >= 4 && std::strcmp(argv[1], "read-text") == 0)
        return readText(QString::fromLocal8Bit(argv[2]), std::max(1, std::atoi(argv[3])));
    if (argc >= 4 && std::strcmp(argv[1], "make-epub") == 0)
        return makeEpub(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
