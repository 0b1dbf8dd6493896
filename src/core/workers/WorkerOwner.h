#pragma once

#include "StopFlag.h"
#include "workers/WorkerPool.h"

#include <QFuture>
#include <QMetaObject>
#include <QtConcurrent/QtConcurrentRun>

namespace tevilo {

// The owner's side of the rules every worker keeps (WorkerPool.h), written
// once: an owner holds one of these as a member, its last, so that it goes
// first. It holds the stop flag its workers look at and the work in hand;
// destroyed, it sets the flag and waits for that work, so no worker outlives
// its owner. The pool going with the application sets the flag too. Used on
// the owner's thread only.
class WorkerOwner
{
public:
    WorkerOwner();
    ~WorkerOwner();
    WorkerOwner(const WorkerOwner&) = delete;
    WorkerOwner& operator=(const WorkerOwner&) = delete;

    // The flag to hand to work started elsewhere (see hold()).
    const StopFlag* stop() const { return &_stop; }
    // Tells the work to stop, for good.
    void requestStop() { _stop = true; }

    // Runs `work(stop())` on the pool, as the work in hand. Taking the
    // future's result waits for the work, or runs it on the calling thread
    // when no pool thread has taken it yet.
    template <typename Work>
    auto run(Work work)
    {
        auto future = QtConcurrent::run(WorkerPool::threads(), [work = std::move(work), stop = &_stop] {
            return work(stop);
        });
        _inHand = QFuture<void>(future);
        return future;
    }
    // Makes a future of work started on the pool with stop() the work in
    // hand, in place of the one before (which is to have ended).
    void hold(const QFuture<void>& work) { _inHand = work; }

private:
    StopFlag _stop{false};
    QFuture<void> _inHand;
    QMetaObject::Connection _ending;
};

} // namespace tevilo
