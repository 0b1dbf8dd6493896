#include "workers/WorkerPool.h"

#include <QCoreApplication>
#include <QMutex>

namespace tevilo {

namespace {

QMutex s_poolMutex;
WorkerPool* s_pool = nullptr;

} // namespace

WorkerPool::WorkerPool(QObject* application)
    : QThreadPool(application)
{
    setObjectName(QStringLiteral("Tevilo workers"));
}

WorkerPool::~WorkerPool()
{
    {
        const QMutexLocker lock(&s_poolMutex);
        if (s_pool == this)
            s_pool = nullptr;
    }
    Q_EMIT ending();
    // QThreadPool's own destructor then waits for the workers, which have
    // been told to stop.
}

WorkerPool* WorkerPool::instance()
{
    const QMutexLocker lock(&s_poolMutex);
    if (!s_pool) {
        // The first call comes from the application's thread (an import is
        // started there), so the pool lives on it as its child.
        if (QCoreApplication* application = QCoreApplication::instance())
            s_pool = new WorkerPool(application);
    }
    return s_pool;
}

} // namespace tevilo
