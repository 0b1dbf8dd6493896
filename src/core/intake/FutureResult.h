#pragma once

#include "intake/IntakeError.h"

#include <QCoreApplication>
#include <QFuture>

namespace tevilo {

// The result of a finished future; its failure is rethrown, and a future
// that ended without a result (its worker was stopped) fails too.
template <typename T>
T takeResult(QFuture<T> future)
{
    future.waitForFinished(); // rethrows the failure it carries
    if (future.resultCount() == 0)
        throw ReadError(QCoreApplication::translate("IntakeError", "the background worker stopped without a result"));
    return future.result();
}

} // namespace tevilo
