#include "ProgramEnd.h"

#include "components/Chores.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThreadPool>

#include <algorithm>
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
            QElapsedTimer waited;
            waited.start();
            if (QThreadPool::globalInstance()->waitForDone(kWorkerGraceMs)
                && waitForChores(std::max(0, kWorkerGraceMs - int(waited.elapsed()))))
                return;
            std::fflush(nullptr);
            std::_Exit(0);
        });
    });
}

} // namespace tevilo
