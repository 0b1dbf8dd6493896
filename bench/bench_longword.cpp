// One enormous word: a 10 MB file that is a single word (2,000,000 letters
// after the cap) must not freeze the reader. Times every re-layout the user
// can cause (opening the reader, showing the controls, each switch, resizes
// across both arrangements, the size and anchor sliders) from the change to
// the end of the repaint, and reports the longest, beside the same steps
// with an ordinary book of the same length as the reference. Target: the
// longest stall with the one word under 100 ms (exit status 2 on a miss).
#include "BenchMain.h"
#include "BenchText.h"
#include "reading/ReaderScreenState.h"
#include "screens/reader/ReaderScreen.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kTargetMs = 100.0;

struct Stall
{
    std::string step;
    double ms = 0.0;
};

// The time from a change until the screen has been laid out and painted.
double timed(tevilo::ReaderScreen* screen, const std::function<void()>& change)
{
    QElapsedTimer t;
    t.start();
    change();
    QApplication::processEvents();
    if (screen)
        screen->repaint();
    QApplication::processEvents();
    return double(t.nsecsElapsed()) / 1e6;
}

std::vector<Stall> run(const QString& text)
{
    std::vector<Stall> out;
    std::unique_ptr<tevilo::ReaderScreen> screen;
    out.push_back({"START READING", timed(nullptr, [&] {
                       screen = std::make_unique<tevilo::ReaderScreen>(text);
                       screen->resize(1280, 800);
                       screen->show();
                       screen->repaint();
                   })});
    tevilo::ReaderScreenState& s = screen->state();
    // Each step is one named change of the record, timed with its rebuild.
    auto set = [&](const char* name, const std::function<void()>& change) {
        out.push_back({name, timed(screen.get(), change)});
    };
    auto resize = [&](const char* name, int w, int h) {
        out.push_back({name, timed(screen.get(), [&] { screen->resize(w, h); })});
    };
    // The controls come in with a pause: play first, untimed.
    s.togglePlayPause();
    set("controls shown", [&] { s.togglePlayPause(); });
    set("guides off", [&] { s.toggleGuides(); });
    set("guides on", [&] { s.toggleGuides(); });
    set("bold anchor on", [&] { s.setBoldAnchor(true); });
    set("bold anchor off", [&] { s.setBoldAnchor(false); });
    set("auto-resize off", [&] { s.toggleAutoResize(); });
    set("auto-resize on", [&] { s.toggleAutoResize(); });
    for (const double size : {80.0, 120.0, 200.0, 33.0, 64.0})
        set("size slider", [&] { s.setFontSize(size); });
    for (const double aperture : {0.1, 0.5, 1.0, 0.0})
        set("aperture slider", [&] { s.setAperture(aperture); });
    for (const double axis : {0.0, 1.0, 0.3, 0.45})
        set("axis slider", [&] { s.setAxis(axis); });
    resize("resize to tall", 700, 800);
    resize("resize tall", 500, 600);
    resize("resize to wide", 1400, 900);
    resize("resize wide", 1280, 800);
    set("controls hidden", [&] { s.dismissControlsAndPlay(); });
    return out;
}

Stall longest(const std::vector<Stall>& stalls)
{
    return *std::max_element(stalls.begin(), stalls.end(),
                             [](const Stall& a, const Stall& b) { return a.ms < b.ms; });
}

} // namespace

int main(int argc, char** argv)
{
    // Slides and fades would spread a change over many frames; the stall is
    // the work of the change itself.
    tevilo::bench::ThemedBenchApplication app(argc, argv, false);

    constexpr qsizetype kLength = 2000000;
    QString word;
    word.reserve(kLength);
    uint32_t x = 2463534242u;
    while (word.size() < kLength) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        word += QChar(u'a' + int(x % 26));
    }
    const QString book = tevilo::bench::makeText(kLength);

    run(book); // warms fonts and caches for both
    const std::vector<Stall> one = run(word);
    const std::vector<Stall> ref = run(book);

    std::printf("bench_longword: longest stall of a re-layout (change to painted), 1280x800\n");
    for (size_t i = 0; i < one.size(); ++i)
        std::printf("  %-16s one word %8.2f ms   book %8.2f ms\n", one[i].step.c_str(), one[i].ms, ref[i].ms);
    const Stall worst = longest(one);
    const Stall worstRef = longest(ref);
    std::printf("one-word file (2,000,000 letters): longest stall %.2f ms (%s)\n", worst.ms, worst.step.c_str());
    std::printf("reference, ordinary book of the same length: longest stall %.2f ms (%s)\n", worstRef.ms,
                worstRef.step.c_str());
    tevilo::bench::Targets targets;
    targets(worst.ms < kTargetMs, "one enormous word",
            "longest re-layout stall %.2f ms (%s; the ordinary book of the same length, the reference, %.2f ms; "
            "target under %.0f ms)",
            worst.ms, worst.step.c_str(), worstRef.ms, kTargetMs);
    return targets.exitCode();
}
