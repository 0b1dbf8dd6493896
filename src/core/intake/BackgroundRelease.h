#pragma once

#include <QThreadPool>

#include <utility>

namespace tevilo {

// Lets go of `value` on a worker. The last reference to a text of many
// megabytes hands its pages back to the system as it goes, which takes the
// thread that drops it a few milliseconds: a frame's worth on the UI thread.
template <typename T>
void releaseInBackground(T&& value)
{
    QThreadPool::globalInstance()->start([held = std::forward<T>(value)]() mutable {
        [[maybe_unused]] const auto gone = std::move(held);
    });
}

} // namespace tevilo
