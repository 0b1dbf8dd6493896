#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace tevilo::bench {

// Times the window's repaints: the repaint of a whole frame happens inside
// the window's UpdateRequest, which this filter delivers itself so that it
// can see where it ends. Install it on the window.
class FrameTimer : public QObject
{
public:
    explicit FrameTimer(QWidget* window) : _window(window) {}

    bool recording = false;    // keep each frame's time in `ms`
    std::vector<double> ms;
    double longest = 0;
    int frames = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != _window || e->type() != QEvent::UpdateRequest || _inside)
            return false;
        _inside = true;
        QElapsedTimer t;
        t.start();
        QCoreApplication::sendEvent(o, e);
        const double elapsed = double(t.nsecsElapsed()) / 1e6;
        _inside = false;
        ++frames;
        longest = std::max(longest, elapsed);
        if (recording)
            ms.push_back(elapsed);
        return true;
    }

private:
    QWidget* _window;
    bool _inside = false;
};

} // namespace tevilo::bench
