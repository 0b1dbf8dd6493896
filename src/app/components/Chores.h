#pragma once

#include <QtConcurrent/QtConcurrentRun>

#include <cstddef>
#include <optional>
#include <utility>

class QThreadPool;

namespace tevilo {

// A worker for chores that may wait, such as writing fresh memory ahead of
// need. Its thread runs at a low share of a core and never preempts another
// as it wakes (on Linux a batch thread at niceness 10): beside the UI thread
// it takes about a tenth of the core, yet it still gets on when both cores
// are busy, where an idle-only thread would wait until an import ends.
QThreadPool* chores();
// Lowers the calling thread's share, once.
void lowerThisThread();
// Waits up to `ms` for the chores under way; true when none is left.
bool waitForChores(int ms);
// Hands the memory that the program has freed, but that the allocator still
// holds, back to the system, as a chore. After a screen has come or gone:
// what its change let go (a fading screen's picture, the old lists of a
// growing one) lies among blocks still in use, where the allocator keeps it.
void returnFreedMemory();
// Writes a byte to every page of fresh memory, so that the system hands the
// pages over now, to the chore, rather than to the first thread that draws
// into them.
void writeEveryPage(unsigned char* data, std::size_t bytes);

template <typename F>
auto runChore(F&& chore)
{
    return QtConcurrent::run(chores(), [chore = std::forward<F>(chore)]() mutable {
        lowerThisThread();
        return chore();
    });
}

// The result of work done ahead as a chore, when it is ready by the time it
// is wanted; the future is let go either way, so that work not ready in time
// is done where it is wanted instead, and never taken later.
template <typename T>
std::optional<T> takeIfReady(QFuture<T>& ahead)
{
    std::optional<T> out;
    if (ahead.isValid() && ahead.isFinished() && ahead.resultCount() > 0)
        out = ahead.result();
    ahead = {};
    return out;
}

// Lets go of `value` as a chore. The last reference to a text of many
// megabytes hands its pages back to the system as it goes, which takes the
// thread that drops it a few milliseconds: a frame's worth on the UI thread.
template <typename T>
void releaseInBackground(T&& value)
{
    chores()->start([held = std::forward<T>(value)]() mutable {
        lowerThisThread();
        [[maybe_unused]] const auto gone = std::move(held);
    });
}

} // namespace tevilo
