#pragma once

#include <QElapsedTimer>
#include <QThread>

namespace tevilo {

// Lets a long extraction step aside for a moment after every few
// milliseconds of work. With the machine's other cores busy, the UI thread
// otherwise waited behind the worker for a core for up to 150 ms at a time
// (a lower thread priority made that worse, not better); a pause of a
// millisecond in every five lets it keep its frames.
class WorkerPacing
{
public:
    WorkerPacing() { _since.start(); }

    // Call between units of work: pauses when the last pause is long enough ago.
    void breathe()
    {
        if (_since.elapsed() < kWorkMs)
            return;
        QThread::usleep(kPauseUs);
        _since.restart();
    }

    static constexpr qint64 kWorkMs = 4;
    static constexpr unsigned long kPauseUs = 1000;

private:
    QElapsedTimer _since;
};

} // namespace tevilo
