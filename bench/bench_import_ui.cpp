// The UI thread during a large import: a shown start screen imports a file of
// about 10 MB (a UTF-8 text it writes itself, and any further files named on
// the command line, such as an EPUB or a PDF), while a 5 ms precise timer
// beats on the UI thread. Reports the longest gap between beats from the
// drop until the preview has been painted, the median of five imports of
// each file (targets: under half a frame, 8 ms, on a quiet machine, and under
// a frame, 16 ms, with BENCH_BUSY set while a CPU-bound process runs beside
// it), the reference gap of the same heartbeat on the idle screen, and the
// resident memory before, at its peak during and after each import. Then it
// times the UI thread's own steps one by one.
#include "BenchMain.h"
#include "BenchText.h"
#include "components/GlassContainer.h"
#include "components/MultiLineField.h"
#include "FrameTimer.h"
#include "intake/DocumentImport.h"
#include "screens/home/HomeScreen.h"
#include "Target.h"
#include "theme/Theme.h"
#include "UiSteps.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

long statusKb(const char* key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// How long the calling thread has waited, runnable, for a CPU (ns): the
// second field of its schedstat. A long gap with little of this was the
// thread blocked (on a lock); with much of it, other threads had the cores.
long long runQueueWaitNs()
{
    QFile f(QStringLiteral("/proc/thread-self/schedstat"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return f.readAll().split(' ').value(1).toLongLong();
}

// Starts the peak resident size (VmHWM) afresh from the present size.
void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

void waitMs(QApplication&, int ms)
{
    // A local loop: QApplication::quit() would close the window too.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The beats of a 5 ms heartbeat on the UI thread.
class Heartbeat
{
public:
    Heartbeat()
    {
        _timer.setTimerType(Qt::PreciseTimer);
        _timer.setInterval(5);
        QObject::connect(&_timer, &QTimer::timeout, [this] { beats.push_back(clock.nsecsElapsed()); });
    }
    void start()
    {
        beats.clear();
        clock.start();
        _timer.start();
    }
    void stop() { _timer.stop(); }
    // The longest gap between beats (or from the start), in ms, and when it ended.
    std::pair<double, double> longestGap(qint64 from = 0) const
    {
        double worst = 0, at = 0;
        qint64 prev = from;
        for (qint64 b : beats) {
            if (b < from)
                continue;
            if (double(b - prev) / 1e6 > worst) {
                worst = double(b - prev) / 1e6;
                at = double(b) / 1e6;
            }
            prev = b;
        }
        return {worst, at};
    }
    QElapsedTimer clock;
    std::vector<qint64> beats;

private:
    QTimer _timer;
};

using tevilo::bench::FrameTimer;
using tevilo::bench::TimedApplication;
using tevilo::bench::printSlowSteps;

int glassCaptures(const QWidget* w)
{
    int n = 0;
    for (const auto* g : w->findChildren<tevilo::GlassContainer*>())
        n += g->captureCount();
    return n;
}

struct Import
{
    double longestFrameMs = 0;
    int frames = 0;
    int captures = 0; // by the panels that lived through the import
    double gapMs = 0;
    double gapEndsAtMs = 0; // since the drop
    double finishedAtMs = 0;
    long rssBefore = 0, peak = 0, rssAfter = 0;
    bool loaded = false;
    double dropAtAppMs = 0; // on the application's step clock
    double runQueueMs = 0; // the UI thread's wait for a CPU, from the drop on
};

Import importOnce(TimedApplication& app, tevilo::HomeScreen& home, const QString& path)
{
    Heartbeat heart;
    Import out;
    waitMs(app, 200);
    out.rssBefore = statusKb("VmRSS:");
    resetPeak();
    heart.start();
    waitMs(app, 20);
    const qint64 dropAt = heart.clock.nsecsElapsed();
    out.dropAtAppMs = double(app.clock.nsecsElapsed()) / 1e6;
    const long long waited0 = runQueueWaitNs();
    bool finished = false;
    qint64 finishedAt = 0;
    FrameTimer frames(&home);
    home.installEventFilter(&frames);
    const int captures0 = glassCaptures(&home);
    const auto c = QObject::connect(&home, &tevilo::HomeScreen::importFinished, &app, [&] {
        finished = true;
        finishedAt = heart.clock.nsecsElapsed();
    });
    home.importDroppedFile(path);
    QElapsedTimer guard;
    guard.start();
    while (!finished && guard.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // The queued relayout and the repaint of the preview follow the signal.
    waitMs(app, 300);
    heart.stop();
    out.runQueueMs = double(runQueueWaitNs() - waited0) / 1e6;
    QObject::disconnect(c);
    home.removeEventFilter(&frames);
    out.longestFrameMs = frames.longest;
    out.frames = frames.frames;
    out.captures = glassCaptures(&home) - captures0;
    out.peak = statusKb("VmHWM:");
    out.rssAfter = statusKb("VmRSS:");
    const auto [gap, at] = heart.longestGap(dropAt);
    out.gapMs = gap;
    out.gapEndsAtMs = (at * 1e6 - double(dropAt)) / 1e6;
    out.finishedAtMs = double(finishedAt - dropAt) / 1e6;
    out.loaded = finished && home.state().fullText() && !home.state().fullText()->isEmpty();
    return out;
}

// Imports of each file, and idle windows of the reference.
constexpr int kImports = 5;

double median(std::vector<double> v)
{
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

// Full repaints of the shown start screen, warm: the median time of one, and
// the median share of each kind of widget in it. Only the outermost paint
// events count towards a widget: a glass panel that captures what lies
// beneath it paints those widgets again from inside its own paint.
class RepaintTimes : public QObject
{
public:
    QByteArray measure(QWidget* screen, int runs = 21)
    {
        for (int i = 0; i < 3; ++i)
            screen->repaint();
        std::vector<double> totals;
        std::map<QByteArray, std::vector<double>> byWidget;
        const int captures0 = glassCaptures(screen);
        qApp->installEventFilter(this);
        for (int i = 0; i < runs; ++i) {
            _run.clear();
            QElapsedTimer t;
            t.start();
            screen->repaint();
            totals.push_back(double(t.nsecsElapsed()) / 1e6);
            for (const auto& [name, ms] : _run)
                byWidget[name].push_back(ms);
        }
        qApp->removeEventFilter(this);
        QByteArray out = QByteArray::number(median(totals), 'f', 2) + " ms (" + QByteArray::number(glassCaptures(screen) - captures0)
                       + " glass captures in " + QByteArray::number(runs) + " repaints; by widget:";
        for (auto& [name, times] : byWidget) {
            times.resize(size_t(runs), 0.0);
            out += ' ' + name + ' ' + QByteArray::number(median(times), 'f', 2) + ',';
        }
        out.chop(1);
        return out + ')';
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Paint || std::find(_inside.begin(), _inside.end(), o) != _inside.end())
            return false;
        const bool outermost = _inside.empty();
        _inside.push_back(o);
        QElapsedTimer t;
        t.start();
        QCoreApplication::sendEvent(o, e);
        const double ms = double(t.nsecsElapsed()) / 1e6;
        _inside.pop_back();
        if (outermost) {
            QByteArray name = QByteArray(o->metaObject()->className()).replace("tevilo::", "");
            if (!o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_")))
                name += '"' + o->objectName().toUtf8() + '"';
            else if (o->objectName() == QLatin1String("qt_scrollarea_viewport") && o->parent())
                name = QByteArray(o->parent()->metaObject()->className()).replace("tevilo::", "") + "-viewport";
            _run[name] += ms;
        }
        return true;
    }

private:
    std::vector<QObject*> _inside;
    std::map<QByteArray, double> _run;
};

template <typename F>
double timeMs(F&& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    tevilo::bench::useOffscreenUnlessNamed();
    TimedApplication app(argc, argv);
    app.clock.start();
    tevilo::Theme::instance().applyTo(app);

    QTemporaryDir dir;
    const QString textPath = dir.filePath(QStringLiteral("large.txt"));
    {
        // Just under the 10 MB limit, in UTF-8 with accents and emoji.
        QByteArray bytes = tevilo::bench::makeText(9'800'000).toUtf8();
        bytes.truncate(10'400'000);
        while (!bytes.isEmpty() && (uchar(bytes.back()) & 0xC0) == 0x80)
            bytes.chop(1);
        if (!bytes.isEmpty() && uchar(bytes.back()) >= 0xC0)
            bytes.chop(1);
        QFile f(textPath);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(textPath));
            return 1;
        }
    }
    QStringList files{textPath};
    for (int i = 1; i < argc; ++i)
        files << QString::fromLocal8Bit(argv[i]);

    tevilo::HomeScreen home;
    home.resize(1100, 760);
    home.show();
    {
        QElapsedTimer t;
        t.start();
        while (!home.state().defaultBookText() && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    waitMs(app, 300);

    // Reference: the same heartbeat on the idle screen, five windows of a
    // second each. This machine's own pauses (the host taking the CPU away)
    // show here as they do during an import.
    std::vector<double> idleGaps;
    for (int i = 0; i < kImports; ++i) {
        Heartbeat idle;
        idle.start();
        waitMs(app, 1000);
        idle.stop();
        idleGaps.push_back(idle.longestGap().first);
    }
    const double idleGap = median(idleGaps);

    // Half a frame on a quiet machine; with the other core busy (BENCH_BUSY,
    // set by bench_reader.sh while it runs a CPU-bound process) one frame.
    const bool busy = !qEnvironmentVariableIsEmpty("BENCH_BUSY");
    const double limit = busy ? 16.0 : 8.0;
    const char* load = busy ? "the other core busy" : "quiet";
    bool ok = true;
    std::printf("UI thread during a 10 MB import, %s; idle screen reference: longest gap in a second %.2f ms "
                "(median of %d; longest %.2f ms)\n",
                load, idleGap, kImports, *std::max_element(idleGaps.begin(), idleGaps.end()));
    for (const QString& path : files) {
        // Each file is imported five times and the median of the longest
        // gaps is the figure: a pause of the machine's own lands in one or
        // two imports (with three, two of them once took a quiet EPUB import
        // to 8.0 ms, the UI thread waiting 6.8 ms in all for a CPU), a step
        // of the import's own in every one.
        std::vector<double> gaps;
        bool loaded = true;
        Import worst;
        std::vector<TimedApplication::Step> worstSteps;
        for (int i = 0; i < kImports; ++i) {
            app.steps.clear();
            app.recording = true;
            const Import r = importOnce(app, home, path);
            app.recording = false;
            std::printf("  %s (%.1f MB), import %d: longest gap %.2f ms, ending %.0f ms after the drop; "
                        "import finished after %.0f ms; resident %ld kB before, peak %ld kB during (+%ld kB), "
                        "%ld kB after%s; longest of %d frames %.2f ms, %d glass captures; the UI thread waited %.1f ms in all for a CPU\n",
                        qPrintable(QFileInfo(path).fileName()), double(QFileInfo(path).size()) / 1e6, i + 1, r.gapMs,
                        r.gapEndsAtMs, r.finishedAtMs, r.rssBefore, r.peak, r.peak - r.rssBefore, r.rssAfter,
                        r.loaded ? "" : " (NOT LOADED)", r.frames, r.longestFrameMs, r.captures, r.runQueueMs);
            gaps.push_back(r.gapMs);
            loaded = loaded && r.loaded;
            if (i == 0 || r.gapMs > worst.gapMs) {
                worst = r;
                worstSteps = app.steps;
            }
            home.clear();
            waitMs(app, 100);
        }
        const double gap = median(gaps);
        const QByteArray name = QFileInfo(path).suffix().toUtf8() + " import, " + load;
        ok = tevilo::bench::target(loaded && gap < limit, name.constData(),
                                   "longest gap between 5 ms beats %.2f ms, median of %d imports (%.1fx the idle "
                                   "reference %.2f ms; target under %.0f ms)%s",
                                   gap, kImports, idleGap > 0 ? gap / idleGap : 0.0, idleGap, limit,
                                   loaded ? "" : ", NOT LOADED")
             && ok;
        std::printf("   the UI thread's slowest steps from the drop on in the import with the longest gap "
                    "(with what they held of 1 ms or more):\n");
        printSlowSteps(worstSteps, worst.dropAtAppMs, 4);
    }

    // The steps after the extraction, one at a time, on the text: the cap and
    // the preview run on a worker, the rest on the UI thread.
    {
        RepaintTimes repaints;
        const QByteArray emptyField = repaints.measure(&home);
        QFile f(textPath);
        f.open(QIODevice::ReadOnly);
        const QByteArray bytes = f.readAll();
        const QString text = QString::fromUtf8(bytes);
        const double head = timeMs([&] { (void)QString::fromUtf8(bytes.left(4096)); });
        tevilo::LoadedContent loaded;
        const double cap = timeMs([&] { loaded = tevilo::loadImportedText(text); });
        tevilo::MultiLineField* field = home.textField();
        const double set = timeMs([&] { field->setText(loaded.fieldText); });
        const double hint = timeMs([&] { (void)field->sizeHint(); });
        const double settle = timeMs([&] { QCoreApplication::processEvents(); });
        std::printf("  steps: decode of the first 4096 bytes %.3f ms; cap and preview of the text (on a worker) %.2f ms; "
                    "setting %lld characters into the field %.2f ms; its line count %.2f ms; "
                    "relayout and repaint after %.2f ms\n",
                    head, cap, static_cast<long long>(loaded.fieldText.size()), set, hint, settle);
        waitMs(app, 100);
        std::printf("  steps: a full repaint of the start screen, median of 21, warm: empty field %s; "
                    "with the preview %s\n",
                    emptyField.constData(), repaints.measure(&home).constData());
    }
    return ok ? 0 : 2;
}
