#include "components/Chores.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#ifdef Q_OS_LINUX
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace tevilo {

namespace {
QThreadPool* g_pool = nullptr;
} // namespace

QThreadPool* chores()
{
    // Made with the application and gone with it.
    if (!g_pool) {
        g_pool = new QThreadPool(QCoreApplication::instance());
        g_pool->setMaxThreadCount(1);
        QObject::connect(g_pool, &QObject::destroyed, [] { g_pool = nullptr; });
    }
    return g_pool;
}

bool waitForChores(int ms)
{
    return !g_pool || g_pool->waitForDone(ms);
}

void writeEveryPage(unsigned char* data, std::size_t bytes)
{
    constexpr std::size_t kPage = 4096;
    for (std::size_t i = 0; i < bytes; i += kPage)
        data[i] = 0;
}

void returnFreedMemory()
{
#if defined(__GLIBC__)
    chores()->start([] {
        lowerThisThread();
        malloc_trim(0);
    });
#endif
}

void lowerThisThread()
{
    thread_local bool lowered = false;
    if (lowered)
        return;
    lowered = true;
#ifdef Q_OS_LINUX
    // A batch thread never preempts another as it wakes (a plain one, back
    // from a sleep, took the UI thread's core for milliseconds), and a
    // thread's niceness is its own.
    const sched_param none{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &none);
    setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), 10);
#else
    QThread::currentThread()->setPriority(QThread::LowPriority);
#endif
}

} // namespace tevilo
