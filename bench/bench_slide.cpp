// Slides: the time of every frame while the controls slide in and out, for
// the frosted bottom panel of the tall arrangement (800×900) and the side
// panel of the wide one (1440×900), with animations on. A frame is timed
// from the moment the window starts to repaint until the repainted frame is
// done (every widget painted and the backing store flushed). Reports the
// median and p95 per panel; the reference is the frames of the word alone
// while playing.
#include "BenchMain.h"
#include "components/Animations.h"
#include "components/GlassContainer.h"
#include "FrameTimer.h"
#include "reading/ReaderScreenState.h"
#include "screens/reader/ReaderScreen.h"
#include "screens/reader/ReaderStyle.h"
#include "Target.h"
#include "theme/Theme.h"
#include "UiSteps.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using tevilo::bench::FrameTimer;

double pct(std::vector<double> v, double p)
{
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

void waitMs(QApplication&, int ms)
{
    // A local loop: QApplication::quit() would close the window too.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Result
{
    std::vector<double> slide; // frames while the panel slides
    std::vector<double> word;  // frames of the word alone, playing, panel away
    int slides = 0;
    bool glass = false; // whether the controls are a frosted panel
    struct Frame
    {
        double ms;
        int slide, index; // which slide (even ones come in), which frame of it
    };
    std::vector<Frame> where;
    // The UI thread's deliveries during the slides, for the slowest frames.
    double slidesFrom = 0;
    std::vector<tevilo::bench::TimedApplication::Step> steps;
};

Result run(tevilo::bench::TimedApplication& app, int width, int height, int cycles)
{
    QStringList words;
    for (int i = 0; i < 4000; ++i)
        words << QStringLiteral("word%1").arg(i);
    tevilo::ReaderScreen screen(words.join(QLatin1Char(' ')));
    screen.resize(width, height);
    screen.show();
    waitMs(app, 400);
    FrameTimer timer(&screen);
    screen.installEventFilter(&timer);
    tevilo::ReaderScreenState& state = screen.state();
    state.setSpeed(600.0);

    Result out;
    state.togglePlayPause(); // plays; the controls stay away
    waitMs(app, 400);
    timer.recording = true;
    waitMs(app, 1000);
    out.word = timer.ms;
    timer.ms.clear();
    timer.recording = false;

    const bool glass = qobject_cast<tevilo::GlassContainer*>(screen.controlsArea()) != nullptr;
    const double slidesFrom = double(app.clock.nsecsElapsed()) / 1e6;
    app.steps.clear();
    app.recording = true;
    for (int i = 0; i < 2 * cycles; ++i) {
        const size_t first = timer.ms.size();
        timer.recording = true;
        state.togglePlayPause(); // pauses and slides in, then plays and slides out
        waitMs(app, tevilo::readerstyle::panelSlideMs + 60);
        timer.recording = false;
        for (size_t f = first; f < timer.ms.size(); ++f)
            out.where.push_back({timer.ms[f], i, int(f - first)});
        ++out.slides;
        waitMs(app, 150);
    }
    app.recording = false;
    out.slide = timer.ms;
    out.slidesFrom = slidesFrom;
    out.steps = app.steps;
    out.glass = glass;
    if (timer.frames == 0)
        std::fprintf(stderr, "no UpdateRequest reached the window: nothing was timed\n");
    return out;
}

void report(const char* name, const Result& r)
{
    std::printf("  %s: %zu slide frames over %d slides, median %.2f ms, p95 %.2f ms, max %.2f ms/frame; "
                "word-only frames (reference) median %.2f ms, p95 %.2f ms; ",
                name, r.slide.size(), r.slides, pct(r.slide, 0.5), pct(r.slide, 0.95),
                r.slide.empty() ? 0.0 : *std::max_element(r.slide.begin(), r.slide.end()), pct(r.word, 0.5),
                pct(r.word, 0.95));
    std::printf("%s\n", r.glass ? "frosted panel" : "no frosted panel");
    // The slowest frames and where in their slides they fell.
    std::vector<Result::Frame> worst = r.where;
    std::sort(worst.begin(), worst.end(), [](const auto& a, const auto& b) { return a.ms > b.ms; });
    std::printf("    slowest:");
    for (size_t i = 0; i < std::min<size_t>(5, worst.size()); ++i)
        std::printf(" %.2f ms (slide %d %s, frame %d)", worst[i].ms, worst[i].slide,
                    worst[i].slide % 2 ? "out" : "in", worst[i].index);
    std::printf("\n");
    tevilo::bench::printSlowSteps(r.steps, r.slidesFrom, 2);
}

} // namespace

int main(int argc, char** argv)
{
    tevilo::bench::useOffscreenUnlessNamed();
    tevilo::bench::TimedApplication app(argc, argv);
    app.clock.start();
    tevilo::Theme::instance().applyTo(app);
    tevilo::Animations::setEnabled(true);

    const Result tall = run(app, 800, 900, 5);
    const Result wide = run(app, 1440, 900, 5);
    std::printf("controls slide, frame times with animations on:\n");
    report("bottom panel, 800x900", tall);
    report("side panel, 1440x900", wide);
    // Half a frame at the 95th percentile, and not one frame over a whole one.
    bool ok = true;
    for (const auto& [name, r] : {std::pair{"bottom panel slide", &tall}, std::pair{"side panel slide", &wide}}) {
        const double p95 = pct(r->slide, 0.95);
        const double worst = r->slide.empty() ? 0.0 : *std::max_element(r->slide.begin(), r->slide.end());
        ok = tevilo::bench::target(!r->slide.empty() && p95 < 8.0 && worst <= 16.7, name,
                                   "frame p95 %.2f ms, longest %.2f ms over %zu frames (word-only frames p95 %.2f ms, "
                                   "the reference; target p95 under 8 ms, none over 16.7 ms)",
                                   p95, worst, r->slide.size(), pct(r->word, 0.95))
             && ok;
    }
    return ok ? 0 : 2;
}
