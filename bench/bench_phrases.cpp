// Chinese, Japanese and Thai read phrase by phrase, on 2,000,000 characters of
// Japanese:
//  - cutting the text into phrases against Node.js cutting the same text with
//    the budoux package (each word the white space leaves given to the model
//    its script calls for, as the reader does), timed in one run; the
//    reader mends the model's cuts, so it finds no more phrases than budoux.
//    Target: at most 0.1x Node.js.
//  - START READING on that text: from making the reader to its first frame
//    painted, which splits the text's first words at once and leaves the
//    rest to a worker. Target: one frame (16.7 ms), the median of five. The
//    split's own share and the whole split, which the reader would
//    otherwise do there, are printed beside it.
//  - memory: the heap the word list holds, and the reader's resident memory
//    above what the text alone took, once the worker is done, beside the
//    same for the default book. Target: within the reader's budget, 10 MB
//    above the start screen.
#include "BenchMain.h"
#include "BenchText.h"
#include "StartupWatch.h"
#include "reading/ReaderScreenState.h"
#include "screens/home/HomeScreen.h"
#include "screens/reader/ReaderScreen.h"
#include "text/WordList.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double msSince(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

struct NodeFigure
{
    double ms = 0.0;
    qsizetype phrases = -1;
};

NodeFigure nodeCut(const QString& text, int rounds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("text.txt"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(text.toUtf8());
    f.close();
    const QString script = QStringLiteral(
        "const b=require(process.argv[2]);const t=require('fs').readFileSync(process.argv[1],'utf8');"
        "const ja=b.loadDefaultJapaneseParser(),th=b.loadDefaultThaiParser(),zh=b.loadDefaultSimplifiedChineseParser();"
        "const kana=/[\\p{Script=Hiragana}\\p{Script=Katakana}]/u,thai=/\\p{Script=Thai}/u,han=/\\p{Script=Han}/u;"
        "let times=[],n=0;for(let r=0;r<%1;r++){const s=process.hrtime.bigint();let c=0;"
        "for(const w of t.trim().split(/\\s+/)){const p=kana.test(w)?ja:thai.test(w)?th:han.test(w)?zh:null;"
        "c+=p?p.parse(w).length:1;}"
        "times.push(Number(process.hrtime.bigint()-s)/1e6);n=c;}times.sort((a,b)=>a-b);"
        "console.log(times[Math.floor(times.length/2)]+' '+n);").arg(rounds);
    QProcess node;
    node.start(QStringLiteral("node"),
               {QStringLiteral("-e"), script, path, QStringLiteral(TEVILO_NODE_MODULES "/budoux")});
    if (!node.waitForFinished(300000) || node.exitCode() != 0) {
        std::fprintf(stderr, "node failed: %s\n", node.readAllStandardError().constData());
        return {};
    }
    const QList<QByteArray> parts = node.readAllStandardOutput().trimmed().split(' ');
    return {parts.value(0).toDouble(), qsizetype(parts.value(1).toLongLong())};
}

// From making the reader on the text to its first frame painted, as START
// READING opens it.
double openReader(const QString& text, std::unique_ptr<tevilo::ReaderScreen>& screen)
{
    QElapsedTimer t;
    t.start();
    screen = std::make_unique<tevilo::ReaderScreen>(text);
    screen->resize(1280, 800);
    screen->show();
    screen->repaint();
    return msSince(t);
}

// The reader's resident memory above the text's, once its worker is done and
// freed memory has gone back, as after the screen's transition.
long readerKbAbove(const QString& text)
{
    malloc_trim(0);
    const long before = tevilo::bench::residentKb();
    std::unique_ptr<tevilo::ReaderScreen> screen;
    openReader(text, screen);
    (void)screen->state().words();
    QApplication::processEvents();
    malloc_trim(0);
    return tevilo::bench::residentKb() - before;
}

} // namespace

int main(int argc, char** argv)
{
    tevilo::bench::ThemedBenchApplication app(argc, argv, false);
    const QString text = tevilo::bench::makeJapaneseText(2000000);
    tevilo::bench::Targets targets;

    // Cutting, against Node.js.
    const int rounds = 15;
    const tevilo::bench::SplitTiming ours = tevilo::bench::timeSplits(text, rounds);
    const qsizetype phrases = ours.words;
    const int nodeRounds = 5;
    const NodeFigure node = nodeCut(text, nodeRounds);
    if (node.phrases < 0)
        return 1;
    const double oursMs = ours.medianMs;
    // The word list mends the model's cuts (numbers, brackets and closing
    // marks keep with their words), which only ever joins budoux's phrases.
    targets(oursMs <= node.ms * 0.1 && phrases <= node.phrases, "phrase cutting of 2,000,000 characters of Japanese",
            "Tevilo %.2f ms (median of %d, %lld phrases), Node.js with budoux %.2f ms (median of %d, %lld phrases): "
            "%.3fx (target <= 0.1x, no more phrases than budoux's)",
            oursMs, rounds, (long long)phrases, node.ms, nodeRounds, (long long)node.phrases, oursMs / node.ms);

    // START READING. A first reader on another text makes the widgets'
    // first-use costs, and the text's first line is drawn in the
    // application's font, as the start screen shows it before the button is
    // pressed; the first Japanese reader still makes the reading font's
    // fallback for Japanese at the reading size, which is printed apart.
    {
        std::unique_ptr<tevilo::ReaderScreen> warm;
        openReader(QStringLiteral("Call me Ishmael."), warm);
        QImage field(1000, 100, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&field);
        painter.drawText(10, 50, text.left(text.indexOf(QLatin1Char('\n'))));
    }
    std::vector<double> opens;
    for (int i = 0; i < 6; ++i) {
        std::unique_ptr<tevilo::ReaderScreen> screen;
        opens.push_back(openReader(text, screen));
        (void)screen->state().words(); // the worker done before the next
    }
    const double firstOpen = opens.front();
    opens.erase(opens.begin());
    // The reader's own split on the UI thread: the first words, and the
    // worker started for the rest.
    std::vector<double> setups;
    for (int i = 0; i < rounds; ++i) {
        tevilo::ReaderScreenState state(text);
        QElapsedTimer t;
        t.start();
        state.setup();
        setups.push_back(msSince(t));
        (void)state.words();
    }
    const double openMs = median(opens);
    targets(openMs <= 16.7, "START READING on 2,000,000 characters of Japanese",
            "first frame painted %.2f ms after the reader is made (median of %zu; the first, which made the reading "
            "font's fallback, %.2f ms); of which the split %.2f ms (the whole split at once would take %.2f ms) "
            "(target <= 16.7 ms, one frame)",
            openMs, opens.size(), firstOpen, median(setups), oursMs);

    // Memory: the reader first, then the word list alone.
    QFile book(tevilo::HomeScreen::defaultBookAsset());
    const QString bookText = book.open(QIODevice::ReadOnly) ? QString::fromUtf8(book.readAll()) : QString();
    const long bookKb = readerKbAbove(bookText);
    const long japaneseKb = readerKbAbove(text);
    // The word list as the reader makes it: the first words, then the rest.
    malloc_trim(0);
    const size_t heapBefore = mallinfo2().uordblks + mallinfo2().hblkhd;
    tevilo::ReaderScreenState state(text);
    state.setup();
    const tevilo::WordList& list = state.words();
    const double listMb = double(mallinfo2().uordblks + mallinfo2().hblkhd - heapBefore) / 1048576.0;
    targets(japaneseKb <= 10240, "memory of the reader on 2,000,000 characters of Japanese",
            "word list %.2f MB for %lld phrases (%.1f bytes each); reader %.1f MB resident above the text, default "
            "book %.1f MB (target <= 10 MB above)",
            listMb, (long long)list.size(), listMb * 1048576.0 / double(list.size()), double(japaneseKb) / 1024.0,
            double(bookKb) / 1024.0);
    return targets.exitCode();
}
