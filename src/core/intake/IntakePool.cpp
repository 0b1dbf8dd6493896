#include "intake/IntakePool.h"

#include <QCoreApplication>
#include <QMutex>

namespace tevilo {

namespace {

QMutex s_poolMutex;
IntakePool* s_pool = nullptr;

} // namespace

IntakePool::IntakePool(QObject* application)
    : QThreadPool(application)
{
    setObjectName(QStringLiteral("Tevilo intake"));
}

IntakePool::~IntakePool()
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

IntakePool* IntakePool::instance()
{
    const QMutexLocker lock(&s_poolMutex);
    if (!s_pool) {
        // The first call comes from the application's thread (an import is
        // started there), so the pool lives on it as its child.
        if (QCoreApplication* application = QCoreApplication::instance())
            s_pool = new IntakePool(application);
    }
    return s_pool;
}

} // namespace tevilo
