// The frosted glass panel's costs: the blur alone, and a whole repaint of the
// reader's bottom panel with its blur cached and with it cold. The reference
// is drawing an image of the blur's size, measured in the same run, so that
// the figures read as ratios on any machine.
#include "BenchMain.h"
#include "components/BoxBlur.h"
#include "components/GlassContainer.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QElapsedTimer>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <memory>

using tevilo::BoxBlur;
using tevilo::CornerRadii;
using tevilo::GlassContainer;

namespace {

QImage busyImage(QSize size)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    QRandomGenerator rng(1);
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            row[x] = 0xFF000000u | (rng.generate() & 0x00FFFFFFu);
    }
    return img;
}

// The start screen's backdrop: a diagonal gradient and two translucent discs.
// It counts its paints: a cached repaint of the panel paints it once, beneath
// the panel; a capture paints it once more.
class Backdrop : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(rect().topLeft(), rect().bottomRight());
        g.setColorAt(0.0, QColor(0xFF05070Bu));
        g.setColorAt(0.5, QColor(0xFF0B1218u));
        g.setColorAt(1.0, QColor(0xFF101A23u));
        p.fillRect(rect(), g);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xF2, 0xA7, 0x66, 102));
        p.drawEllipse(QRectF(-100, -100, 300, 300));
        p.setBrush(QColor(0x4D, 0xD6, 0xC8, 102));
        p.drawEllipse(QRectF(width() - 150, height() - 150, 200, 200));
        p.setPen(Qt::white);
        QFont f = p.font();
        f.setPixelSize(64);
        p.setFont(f);
        p.drawText(rect().adjusted(0, 0, 0, -300), Qt::AlignCenter, QStringLiteral("whale"));
    }
};

struct ReaderWindow
{
    ReaderWindow()
    {
        window.resize(1440, 900);
        GlassContainer::Params params;
        params.blur = 20.0;
        params.opacity = 0.2;
        params.color = QColor(0xFF070A10u);
        params.borderRadius = CornerRadii::top(24.0);
        panel = new GlassContainer(params, &window);
        panel->setGeometry(0, 900 - 380, 1440, 380);
        window.show();
        QElapsedTimer waited;
        waited.start();
        while (!(window.windowHandle() && window.windowHandle()->isExposed()) && waited.elapsed() < 2000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        QApplication::processEvents();
    }
    Backdrop window;
    GlassContainer* panel = nullptr;
};

// Made on first use and destroyed in main() while the application still
// lives: a widget must not outlive the QApplication.
std::unique_ptr<ReaderWindow> readerWindow;

ReaderWindow& reader()
{
    if (!readerWindow)
        readerWindow = std::make_unique<ReaderWindow>();
    return *readerWindow;
}

void BM_DrawImageReference_1200x420(benchmark::State& state)
{
    const QImage src = busyImage({1200, 420});
    QImage dst(src.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&dst);
        p.drawImage(0, 0, src);
        p.end();
        benchmark::DoNotOptimize(dst.constBits());
    }
}
BENCHMARK(BM_DrawImageReference_1200x420)->Unit(benchmark::kMillisecond);

void blur1200x420(benchmark::State& state, double sigma)
{
    const QImage src = busyImage({1200, 420});
    for (auto _ : state) {
        QImage out = BoxBlur::blur(src, sigma);
        benchmark::DoNotOptimize(out.constBits());
    }
}
void BM_BoxBlur_1200x420_Sigma20(benchmark::State& state) { blur1200x420(state, 20.0); }
BENCHMARK(BM_BoxBlur_1200x420_Sigma20)->Unit(benchmark::kMillisecond);
void BM_BoxBlur_1200x420_Sigma10(benchmark::State& state) { blur1200x420(state, 10.0); }
BENCHMARK(BM_BoxBlur_1200x420_Sigma10)->Unit(benchmark::kMillisecond);

// A repaint through the window's backing store, as the event loop does it:
// the backdrop beneath the panel's rectangle, then the panel.
void BM_GlassRepaint_1440x380_Cached(benchmark::State& state)
{
    ReaderWindow& w = reader();
    w.panel->repaint();
    const int before = w.window.paints;
    qint64 repaints = 0;
    for (auto _ : state) {
        w.panel->repaint();
        ++repaints;
    }
    if (w.window.paints - before > repaints)
        state.SkipWithError("the cached repaint recaptured the backdrop");
}
BENCHMARK(BM_GlassRepaint_1440x380_Cached)->Unit(benchmark::kMillisecond);

void BM_GlassRepaint_1440x380_Cold(benchmark::State& state)
{
    ReaderWindow& w = reader();
    for (auto _ : state) {
        w.panel->invalidateBackdrop();
        w.panel->repaint();
    }
}
BENCHMARK(BM_GlassRepaint_1440x380_Cold)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    tevilo::bench::BenchApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    readerWindow.reset();
    return 0;
}
