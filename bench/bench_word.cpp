// The cost of showing one word: cutting it, measuring its three pieces and
// placing it, then drawing it, at a reading area 1440 px wide. At 1000 words
// per minute a word lasts 60 ms; a layout and paint must stay far below that.
//
// The reference is one QPainter::drawText of the whole word in one font, the
// least any word display could do; the script prints each figure as a ratio
// to it.
#include "BenchMain.h"
#include "screens/reader/AlignedWord.h"
#include "theme/FontLoader.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

using namespace tevilo;

constexpr int areaWidth = 1440;

// Words of the default text's kind, of mixed lengths, so that nothing is
// reused from one word to the next.
const QStringList& words()
{
    static const QStringList list = QStringLiteral(
        "Call me Ishmael. Some years ago never mind how long precisely having little or no money "
        "in my purse, and nothing particular to interest me on shore, I thought I would sail about "
        "a little and see the watery part of the world. incomprehensibilities")
                                        .split(QLatin1Char(' '));
    return list;
}

WordStyle styleFor(int family, bool bold)
{
    static const QString families[] = {
        QStringLiteral("Roboto Mono"), QStringLiteral("Inter"), QStringLiteral("Merriweather"),
        QStringLiteral("Montserrat"), QStringLiteral("Playfair Display"), QStringLiteral("Lato"),
        QStringLiteral("Oswald")};
    WordStyle s;
    s.fontFamily = families[family];
    s.boldAnchor = bold;
    s.aperture = 0.3;
    return s;
}

void BM_ReferenceDrawText(benchmark::State& state)
{
    const WordStyle style = styleFor(int(state.range(0)), false);
    const QFont font = style.dimStyle(style.fontSize).font;
    QImage image(areaWidth, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(Qt::white);
    qsizetype i = 0;
    for (auto _ : state) {
        painter.drawText(QPointF(200.0, 120.0), words().at(i++ % words().size()));
    }
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
}

void BM_LayoutWord(benchmark::State& state)
{
    const WordStyle style = styleFor(int(state.range(0)), state.range(1) != 0);
    qsizetype i = 0;
    for (auto _ : state) {
        const AlignedWord word = AlignedWord::layout(words().at(i++ % words().size()), style, areaWidth);
        benchmark::DoNotOptimize(word.placement().left);
    }
}

void BM_LayoutAndPaintWord(benchmark::State& state)
{
    const WordStyle style = styleFor(int(state.range(0)), state.range(1) != 0);
    QImage image(areaWidth, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    qsizetype i = 0;
    for (auto _ : state) {
        const AlignedWord word = AlignedWord::layout(words().at(i++ % words().size()), style, areaWidth);
        word.paint(painter, QPointF(0.0, 50.0));
    }
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
}

// Family 0 is monospaced Roboto Mono (its 900 falls back to 700), 4 is
// Playfair Display, the most intricate outlines.
BENCHMARK(BM_ReferenceDrawText)->Arg(0)->Arg(4);
BENCHMARK(BM_LayoutWord)->Args({0, 0})->Args({0, 1})->Args({4, 0})->Args({4, 1});
BENCHMARK(BM_LayoutAndPaintWord)->Args({0, 0})->Args({0, 1})->Args({4, 0})->Args({4, 1});

} // namespace

int main(int argc, char** argv)
{
    tevilo::bench::BenchApplication app(argc, argv);
    FontLoader::ensureLoaded();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
