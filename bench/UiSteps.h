#pragma once

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QEvent>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace tevilo::bench {

// Times every event the UI thread delivers, so that a long gap can be put
// down to the step that made it: the receiver's class and name, the event's
// type and how deep it was nested in another delivery.
class TimedApplication : public QApplication
{
public:
    using QApplication::QApplication;

    struct Step
    {
        double startMs, ms;
        int depth;
        QByteArray what;
    };
    bool recording = false;
    QElapsedTimer clock;
    std::vector<Step> steps;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (!recording || QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        const int depth = _depth++;
        const qint64 start = clock.nsecsElapsed();
        const QEvent::Type type = event->type();
        // Taken before the delivery, which may delete the receiver.
        const char* className = receiver->metaObject()->className();
        const QString name = receiver->objectName();
        const bool result = QApplication::notify(receiver, event);
        const double ms = double(clock.nsecsElapsed() - start) / 1e6;
        --_depth;
        if (ms >= 0.3) {
            QByteArray what = className;
            if (!name.isEmpty())
                what += " \"" + name.toUtf8() + '"';
            what += ' ' + QByteArray::number(int(type));
            if (type == QEvent::MetaCall || type == QEvent::Timer)
                what += type == QEvent::MetaCall ? " (queued call)" : " (timer)";
            if (type == QEvent::DeferredDelete)
                what += " (deferred delete)";
            steps.push_back({double(start) / 1e6, ms, depth, std::move(what)});
        }
        return result;
    }

private:
    int _depth = 0;
};

// The UI thread's slowest deliveries since `fromMs`, the outermost first,
// with the nested ones that took most of them.
inline void printSlowSteps(const std::vector<TimedApplication::Step>& steps, double fromMs, int count)
{
    std::vector<TimedApplication::Step> top;
    for (const auto& s : steps) {
        if (s.startMs >= fromMs && s.depth == 0 && s.ms >= 1.0)
            top.push_back(s);
    }
    std::sort(top.begin(), top.end(), [](const auto& a, const auto& b) { return a.ms > b.ms; });
    if (top.size() > size_t(count))
        top.resize(size_t(count));
    for (const auto& t : top) {
        std::printf("    %7.2f ms at +%.0f ms: %s\n", t.ms, t.startMs - fromMs, t.what.constData());
        for (const auto& s : steps) {
            if (s.depth > 1 && s.startMs >= t.startMs && s.startMs < t.startMs + t.ms && s.ms >= 0.3)
                std::printf("      %*s%.2f ms: %s\n", 2 * s.depth, "", s.ms, s.what.constData());
        }
    }
}

} // namespace tevilo::bench
