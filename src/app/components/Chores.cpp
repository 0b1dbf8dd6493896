#include "components/Chores.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

namespace tevilo {

QThreadPool* chores()
{
    // Made with the application and gone with it.
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool(QCoreApplication::instance());
        p->setMaxThreadCount(1);
        p->setThreadPriority(QThread::IdlePriority);
        return p;
    }();
    return pool;
}

} // namespace tevilo
