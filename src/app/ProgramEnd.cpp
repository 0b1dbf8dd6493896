#include "ProgramEnd.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <cstdio>
#include <cstdlib>

namespace tevilo {

namespace {

// How long the ending program waits for background work before it ends
// without it.
constexpr int kWorkerGraceMs = 400;

} // namespace

void endWithoutWaitingOnBusyWorkers()
{
    static bool armed = false;
    if (armed)
        return;
    armed = true;
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] {
        qAddPostRoutine([] {
            if (QThreadPool::globalInstance()->waitForDone(kWorkerGraceMs))
                return;
            std::fflush(nullptr);
            std::_Exit(0);
        });
    });
}

} // namespace tevilo
