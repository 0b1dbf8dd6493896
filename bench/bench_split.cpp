// Word splitting of a 2,000,000-character text, against Node.js doing the
// same with a regular expression, timed in one run on the same text.
#include "BenchText.h"
#include "Target.h"
#include "text/WordList.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

// Times the word split in this process first, then passes the same text through a temporary file
// to a Node.js child that times itself, and compares the two medians. A failure to open the file
// or run the child returns 1 before any comparison.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString text = tevilo::bench::makeText(2000000);
    const int rounds = 15;

    const tevilo::bench::SplitTiming ours = tevilo::bench::timeSplits(text, rounds);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("text.txt"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write(text.toUtf8());
    // Closing flushes the buffered text, so node reads all of it.
    f.close();
    // Reading the file stays outside the timed span; with 15 rounds the sorted median is at index
    // 7.
    const QString script = QStringLiteral(
        "const t=require('fs').readFileSync(process.argv[1],'utf8');let best=[],n=0;"
        "for(let i=0;i<%1;i++){const s=process.hrtime.bigint();const w=t.replace(/\\s+/g,' ').trim().split(' ');"
        "best.push(Number(process.hrtime.bigint()-s)/1e6);n=w.length;}best.sort((a,b)=>a-b);"
        "console.log(best[Math.floor(best.length/2)]+' '+n);").arg(rounds);
    QProcess node;
    node.start(QStringLiteral("node"), {QStringLiteral("-e"), script, path});
    // The two minutes cover all rounds together; a node that cannot start also lands here.
    if (!node.waitForFinished(120000) || node.exitCode() != 0) {
        std::fprintf(stderr, "node failed: %s\n", node.readAllStandardError().constData());
        return 1;
    }
    // Trimming drops console.log's newline, which would otherwise cling to the word count.
    const QList<QByteArray> parts = node.readAllStandardOutput().trimmed().split(' ');
    const double nodeMs = parts.value(0).toDouble();
    const double oursMs = ours.medianMs;
    tevilo::bench::Targets targets;
    targets(oursMs <= nodeMs * 0.5, "word splitting of 2,000,000 characters",
            "Tevilo %.2f ms (median of %d, %lld words), Node.js %.2f ms (%s words): %.3fx (target <= 0.5x)", oursMs,
            rounds, (long long)ours.words, nodeMs, parts.value(1).constData(), oursMs / nodeMs);
    return targets.exitCode();
}
