// The UI thread while a person waits on Tevilo. In the product's window
// (TeviloApp at 1100x760, animations on) a text of about 10 MB that this
// program writes itself, then each file named on the command line (such as
// an EPUB and a PDF), is dropped on the start screen and imported; after the
// text, START READING opens the reader on the 2,000,000 characters its
// import kept. A 1 ms precise heartbeat beats on the UI thread throughout,
// and a case's figure is the longest gap between its beats from the drop
// until the preview has been painted, or from the click until the frame
// that painted the reader's first word: the longest the window could not
// have answered. Each case runs five times and the median is the figure,
// each run printed. The reference is the same heartbeat over as long a time
// on the idle window, right after each run (the median of those).
// Targets: no gap over one frame, 16.7 ms, on a quiet machine; 33 ms with
// BENCH_BUSY set while a CPU-bound process runs on the other core.
#include "BenchMain.h"
#include "BenchText.h"
#include "components/Animations.h"
#include "components/NoticeHost.h"
#include "components/RaisedButton.h"
#include "Navigator.h"
#include "screens/home/HomeScreen.h"
#include "screens/reader/ReaderScreen.h"
#include "Target.h"
#include "TeviloApp.h"
#include "text/WordList.h"
#include "UiSteps.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

namespace {

using tevilo::bench::TimedApplication;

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
// thread's own work; with much of it, other threads had the cores.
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

void waitMs(int ms)
{
    // A local loop: QApplication::quit() would close the window too.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until `done` or `limitMs`; gives whether it came. The
// loop sleeps between looks, as the product's does: a loop of processEvents
// would keep the UI thread spinning on a core the workers need.
bool waitFor(const std::function<bool()>& done, int limitMs)
{
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    look.start(10);
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    if (!done())
        loop.exec();
    return done();
}

// A 1 ms heartbeat on the UI thread: a gap between its beats is a time in
// which the thread took no timer, and so no input either, plus at most the
// period.
class Heartbeat
{
public:
    explicit Heartbeat(const QElapsedTimer& clock) : _clock(clock)
    {
        _timer.setTimerType(Qt::PreciseTimer);
        _timer.setInterval(1);
        QObject::connect(&_timer, &QTimer::timeout, [this] { beats.push_back(_clock.nsecsElapsed()); });
    }
    void start()
    {
        beats.clear();
        _timer.start();
    }
    void stop() { _timer.stop(); }
    // The longest gap (ms) from `from` on that is open at `to` or before: the
    // beats up to `to` and the first one after it, which ends the gap that
    // holds `to`. Also when that gap ended.
    std::pair<double, qint64> longestGap(qint64 from, qint64 to) const
    {
        double worst = 0;
        qint64 prev = from, at = from;
        for (qint64 b : beats) {
            if (b < from)
                continue;
            if (double(b - prev) / 1e6 > worst) {
                worst = double(b - prev) / 1e6;
                at = b;
            }
            prev = b;
            if (b > to)
                break;
        }
        return {worst, at};
    }
    std::vector<qint64> beats;

private:
    const QElapsedTimer& _clock;
    QTimer _timer;
};

// Notes the end of the first frame that painted a widget of a class: a frame
// is the window's UpdateRequest, which paints the dirty widgets (a screen
// that fades in is painted through its effect inside it) and flushes.
class FirstPaint : public QObject
{
public:
    FirstPaint(QWidget* window, const char* className, const QElapsedTimer& clock)
        : _window(window)
        , _className(className)
        , _clock(clock)
    {
    }
    qint64 at = 0; // on the clock; 0 until it came

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (_inside) {
            if (e->type() == QEvent::Paint && std::strcmp(o->metaObject()->className(), _className) == 0)
                _painted = true;
            return false;
        }
        if (o != _window || e->type() != QEvent::UpdateRequest || at != 0)
            return false;
        _inside = true;
        QCoreApplication::sendEvent(o, e);
        _inside = false;
        if (_painted)
            at = _clock.nsecsElapsed();
        return true;
    }

private:
    QWidget* _window;
    const char* _className;
    const QElapsedTimer& _clock;
    bool _inside = false;
    bool _painted = false;
};

// The window's frames until one paints a widget of the class `until`: each
// frame's time and the time of its outermost paint events by class (a paint
// inside another, such as a glass panel's capture of what lies beneath it,
// counts in the outer one); what a frame spends outside them is Qt's own
// (a fading screen's effect, the backing store).
class FrameSteps : public QObject
{
public:
    FrameSteps(QWidget* window, const char* until) : _window(window), _until(until) {}
    struct Frame
    {
        double ms = 0;
        std::map<QByteArray, double> byClass;
    };
    std::vector<Frame> frames;
    bool reached = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (reached || (e->type() != QEvent::UpdateRequest && e->type() != QEvent::Paint))
            return false;
        if (e->type() == QEvent::UpdateRequest) {
            if (o != _window || _inFrame)
                return false;
            _inFrame = true;
            frames.emplace_back();
            QElapsedTimer t;
            t.start();
            QCoreApplication::sendEvent(o, e);
            frames.back().ms = double(t.nsecsElapsed()) / 1e6;
            _inFrame = false;
            reached = _sawUntil;
            return true;
        }
        const QByteArray cls = o->metaObject()->className();
        _sawUntil = _sawUntil || (_inFrame && cls == _until);
        if (!_inFrame || _inPaint)
            return false;
        _inPaint = true;
        QElapsedTimer t;
        t.start();
        QCoreApplication::sendEvent(o, e);
        frames.back().byClass[QByteArray(cls).replace("tevilo::", "")] += double(t.nsecsElapsed()) / 1e6;
        _inPaint = false;
        return true;
    }

private:
    QWidget* _window;
    QByteArray _until;
    bool _inFrame = false;
    bool _inPaint = false;
    bool _sawUntil = false;
};

// Where START READING's time goes, in one more run taken step by step as
// the button's click takes them: the reader made on the text (which splits
// it into words; the split is also timed alone), pushed onto the screen
// stack (shown, laid out, its controls built), then each frame until the
// one that paints its first word. The reader is made here right after the
// split, so its own split finds its memory in place.
void startReadingSteps(tevilo::TeviloApp& window, const QString& text)
{
    // Split twice: the first split's word list takes memory the last
    // reader's end gave back to the system, as the click's does; the second
    // finds it in place.
    QElapsedTimer t;
    t.start();
    const qsizetype words = tevilo::WordList::split(text).size();
    const double split = double(t.nsecsElapsed()) / 1e6;
    t.restart();
    (void)tevilo::WordList::split(text);
    const double again = double(t.nsecsElapsed()) / 1e6;
    FrameSteps steps(&window, "tevilo::WordDisplay");
    qApp->installEventFilter(&steps);
    t.restart();
    auto* reader = new tevilo::ReaderScreen(text);
    const double made = double(t.nsecsElapsed()) / 1e6;
    t.restart();
    window.navigator()->push(reader);
    const double pushed = double(t.nsecsElapsed()) / 1e6;
    waitFor([&] { return steps.reached; }, 5000);
    qApp->removeEventFilter(&steps);
    std::printf("   where START READING's time goes, one run step by step: the split into %lld words alone %.2f ms "
                "(%.2f ms again, its memory in place); the reader made %.2f ms; pushed (shown, laid out, its controls "
                "built) %.2f ms; then %zu frames to the first word:\n",
                static_cast<long long>(words), split, again, made, pushed, steps.frames.size());
    for (const auto& f : steps.frames) {
        std::printf("     %.2f ms:", f.ms);
        double painted = 0;
        for (const auto& [cls, ms] : f.byClass) {
            painted += ms;
            if (ms >= 0.2)
                std::printf(" %s %.2f,", cls.constData(), ms);
        }
        std::printf(" outside paint events %.2f\n", f.ms - painted);
    }
    reader->close();
    waitMs(tevilo::Navigator::transitionMs + 300);
}

struct Run
{
    bool done = false;
    double gapMs = 0;
    double gapEndsAtMs = 0; // since the start of the case
    double tookMs = 0;      // from the start to the case's end
    double afterMs = 0;     // the longest gap after the end, to the end of the watch
    double runQueueMs = 0;  // the UI thread's wait for a CPU over the case
    long rssBefore = 0, peak = 0;
    double beginMs = 0;    // the drop's or the click's own call
    double startAppMs = 0; // on the application's step clock
    std::vector<TimedApplication::Step> steps;
};

double median(std::vector<double> v)
{
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

// One case: `begin` starts it, `ended` gives when it ended on `clock` (0
// until then); the heartbeat goes on `watchMs` past the end, which the
// figure leaves out.
Run runOnce(TimedApplication& app, const QElapsedTimer& clock, const std::function<void()>& begin,
            const std::function<qint64()>& ended, int watchMs)
{
    Heartbeat heart(clock);
    Run out;
    waitMs(200);
    out.rssBefore = statusKb("VmRSS:");
    resetPeak();
    heart.start();
    waitMs(20);
    app.steps.clear();
    app.recording = true;
    const long long waited0 = runQueueWaitNs();
    const qint64 from = clock.nsecsElapsed();
    out.startAppMs = double(app.clock.nsecsElapsed()) / 1e6;
    // Between two turns of the event loop, as a drop or a click is taken.
    QElapsedTimer beginning;
    beginning.start();
    begin();
    out.beginMs = double(beginning.nsecsElapsed()) / 1e6;
    out.done = waitFor([&] { return ended() != 0; }, 60000);
    const qint64 to = out.done ? ended() : clock.nsecsElapsed();
    out.runQueueMs = double(runQueueWaitNs() - waited0) / 1e6;
    waitMs(watchMs);
    heart.stop();
    app.recording = false;
    out.steps = std::move(app.steps);
    out.peak = statusKb("VmHWM:");
    const auto [gap, at] = heart.longestGap(from, to);
    out.gapMs = gap;
    out.gapEndsAtMs = double(at - from) / 1e6;
    out.tookMs = double(to - from) / 1e6;
    out.afterMs = heart.longestGap(to, clock.nsecsElapsed()).first;
    return out;
}

// The idle window's longest gap over `ms`.
double idleGap(const QElapsedTimer& clock, double ms)
{
    Heartbeat heart(clock);
    heart.start();
    const qint64 from = clock.nsecsElapsed();
    waitMs(std::max(1, int(ms + 0.5)));
    const qint64 to = clock.nsecsElapsed();
    heart.stop();
    return heart.longestGap(from, to).first;
}

// Notices end between runs, so that one run's notice does not fade in the next.
void settle(tevilo::TeviloApp& window)
{
    tevilo::NoticeHost* notices = window.notices();
    waitFor(
        [notices] {
            notices->dismissCurrent(); // fades out, then the next one shows
            return notices->currentMessage().isEmpty();
        },
        10000);
    waitMs(200);
}

} // namespace

int main(int argc, char** argv)
{
    tevilo::bench::useOffscreenUnlessNamed();
    TimedApplication app(argc, argv);
    app.clock.start();
    tevilo::Animations::setEnabled(true);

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

    tevilo::TeviloApp window;
    window.resize(1100, 760);
    window.show();
    tevilo::HomeScreen* home = window.homeScreen();
    if (!waitFor([&] { return home->state().defaultBookText().has_value(); }, 10000)) {
        std::fprintf(stderr, "the default text did not load\n");
        return 1;
    }
    waitMs(300);

    const bool busy = !qEnvironmentVariableIsEmpty("BENCH_BUSY");
    const double limit = busy ? 33.0 : 16.7;
    const char* load = busy ? "busy" : "quiet";
    std::printf("the UI thread's longest gap between the beats of a 1 ms heartbeat, %s%s:\n", load,
                busy ? " (a CPU-bound process on the other core)" : "");

    constexpr int kRuns = 5;
    tevilo::bench::Targets targets;
    QElapsedTimer clock;
    clock.start();
    // Runs a case five times and checks its target; `between` puts the
    // window back as it was before the next run.
    auto measure = [&](const QByteArray& name, const char* call, const QByteArray& what, const std::function<void()>& begin,
                       const std::function<qint64()>& ended, int watchMs, const std::function<void()>& between,
                       const std::function<bool()>& check) {
        std::vector<double> gaps, idle;
        bool ok = true;
        Run worst;
        for (int i = 0; i < kRuns; ++i) {
            Run r = runOnce(app, clock, begin, ended, watchMs);
            const bool checked = r.done && check();
            ok = ok && checked;
            between();
            idle.push_back(idleGap(clock, r.tookMs));
            std::printf("  %s, run %d: longest gap %.2f ms, ending %.0f ms after the start (the %s itself %.2f ms); "
                        "%s after %.0f ms; "
                        "longest gap in the %d ms after %.2f ms; idle reference %.2f ms; resident %ld kB before, "
                        "peak %ld kB (+%ld kB); the UI thread waited %.1f ms in all for a CPU%s\n",
                        name.constData(), i + 1, r.gapMs, r.gapEndsAtMs, call, r.beginMs, what.constData(), r.tookMs, watchMs,
                        r.afterMs, idle.back(), r.rssBefore, r.peak, r.peak - r.rssBefore, r.runQueueMs,
                        checked ? "" : " (DID NOT END AS IT SHOULD)");
            gaps.push_back(r.gapMs);
            if (i == 0 || r.gapMs > worst.gapMs)
                worst = std::move(r);
        }
        const double gap = median(gaps), ref = median(idle);
        targets(ok && gap <= limit, (name + ", " + load).constData(),
                "longest UI-thread gap %.2f ms, median of %d (idle window over as long %.2f ms, the reference; "
                "target <= %.1f ms)%s",
                gap, kRuns, ref, limit, ok ? "" : ", a run did not end as it should");
        std::printf("   the UI thread's slowest steps in the run with the longest gap "
                    "(with what they held of 1 ms or more):\n");
        tevilo::bench::printSlowSteps(worst.steps, worst.startAppMs, 4);
    };

    qint64 finishedAt = 0;
    QObject::connect(home, &tevilo::HomeScreen::importFinished, &app, [&] { finishedAt = clock.nsecsElapsed(); });
    const auto loaded = [&] { return home->state().fullText() && !home->state().fullText()->isEmpty(); };
    for (const QString& path : files) {
        const QFileInfo info(path);
        // A text in a legacy encoding says which in its name.
        const QByteArray encoding = info.completeBaseName().endsWith(QLatin1String("shift_jis")) ? " in Shift_JIS" : "";
        const QByteArray name = info.suffix().toUtf8() + encoding + " import ("
                                + QByteArray::number(double(info.size()) / 1e6, 'f', 1) + " MB)";
        // Each import starts from an empty field. It ends in the frame that
        // paints the preview: the layout and that frame follow the signal
        // within a few frames.
        constexpr qint64 kPaintedWithinNs = 300'000'000;
        measure(
            name, "drop", "import finished", [&] { finishedAt = 0; home->importDroppedFile(path); },
            [&] { return finishedAt == 0 || clock.nsecsElapsed() < finishedAt + kPaintedWithinNs ? 0 : finishedAt + kPaintedWithinNs; },
            0, [&] { home->clear(); settle(window); }, loaded);
        if (path != textPath)
            continue;

        // START READING on what the text's import keeps: from the click to
        // the frame that painted the reader's first word; the fade goes on
        // after it, watched but not counted.
        finishedAt = 0;
        home->importDroppedFile(path);
        if (!waitFor([&] { return finishedAt != 0; }, 60000) || !loaded()) {
            std::fprintf(stderr, "the text's import did not load\n");
            return 1;
        }
        settle(window);
        const qsizetype length = home->state().fullText() ? home->state().fullText()->size() : 0;
        std::unique_ptr<FirstPaint> firstWord;
        measure(
            "START READING (" + QByteArray::number(length) + " characters)", "click", "first word painted",
            [&] {
                firstWord = std::make_unique<FirstPaint>(&window, "tevilo::WordDisplay", clock);
                app.installEventFilter(firstWord.get());
                home->startButton()->click();
            },
            [&] { return firstWord ? firstWord->at : 0; }, tevilo::Navigator::transitionMs + 100,
            [&] {
                firstWord.reset();
                if (auto* reader = qobject_cast<tevilo::ReaderScreen*>(window.navigator()->top()))
                    reader->close();
                waitMs(tevilo::Navigator::transitionMs + 300);
            },
            [&] { return qobject_cast<tevilo::ReaderScreen*>(window.navigator()->top()) != nullptr; });
        startReadingSteps(window, *home->state().fullText());
        home->clear();
    }
    return targets.exitCode();
}
