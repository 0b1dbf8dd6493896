#include "workers/WorkerOwner.h"

namespace tevilo {

WorkerOwner::WorkerOwner()
{
    // Direct: the pool sends it from its destructor, just before it waits
    // for its workers.
    if (WorkerPool* pool = WorkerPool::instance())
        _ending = QObject::connect(pool, &WorkerPool::ending, pool, [this] { _stop = true; }, Qt::DirectConnection);
}

WorkerOwner::~WorkerOwner()
{
    QObject::disconnect(_ending);
    _stop = true;
    try {
        // A future whose result has been taken is no longer valid (and the
        // work behind it has ended): waiting on it would never end.
        if (_inHand.isValid())
            _inHand.waitForFinished();
    } catch (...) {
        // A failure no one is waiting for any more.
    }
}

} // namespace tevilo
