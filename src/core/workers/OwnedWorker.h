#pragma once

#include "StopFlag.h"
#include "workers/WorkerPool.h"

#include <QFuture>
#include <QObject>
#include <QtConcurrent/QtConcurrentRun>

namespace tevilo {

// One worker on the program's pool (WorkerPool) and the rules of its owner,
// which holds this as a member: the work is given the worker's stop flag;
// the flag is set as the owner goes (and as the pool goes with the
// application), and the owner's destruction waits for the work, so the
// worker never outlives it. Used on the owner's thread only.
template <typename T>
class OwnedWorker
{
public:
    OwnedWorker() = default;
    ~OwnedWorker() { stopAndWait(); }
    OwnedWorker(const OwnedWorker&) = delete;
    OwnedWorker& operator=(const OwnedWorker&) = delete;

    // Starts `work(stop)` on the pool, after stopping and waiting for any
    // work started before.
    template <typename Work>
    void start(Work work)
    {
        stopAndWait();
        _stop = false;
        WorkerPool* pool = WorkerPool::instance();
        // Direct: the pool sends it from its destructor, just before it
        // waits for its workers.
        _ending = QObject::connect(pool, &WorkerPool::ending, pool, [stop = &_stop] { *stop = true; },
                                   Qt::DirectConnection);
        _future = QtConcurrent::run(WorkerPool::threads(),
                                    [work = std::move(work), stop = &_stop] { return work(stop); });
    }

    // The work's future. Taking its result waits for the work, or runs it
    // on the calling thread when no pool thread has taken it yet.
    QFuture<T>& future() { return _future; }

    void stopAndWait()
    {
        QObject::disconnect(_ending);
        _stop = true;
        _future.waitForFinished();
    }

private:
    StopFlag _stop{false};
    QFuture<T> _future;
    QMetaObject::Connection _ending;
};

} // namespace tevilo
