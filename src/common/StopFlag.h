#pragma once

#include <atomic>

namespace tevilo {

// Asks a running worker to stop. Its owner sets it, once and for good; the
// worker looks at it between pages, chapters and stretches of text, and once
// it is set gives up at once with nothing useful, which its caller tells by
// looking at the flag again. A null flag never stops.
using StopFlag = std::atomic<bool>;

inline bool stopRequested(const StopFlag* stop) noexcept
{
    return stop && stop->load(std::memory_order_relaxed);
}

} // namespace tevilo
