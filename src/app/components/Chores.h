#pragma once

class QThreadPool;

namespace tevilo {

// A worker for chores that may wait, such as writing fresh memory ahead of
// need: it runs only on a core that has nothing else to do, so it never
// takes a core from the UI thread or from an import.
QThreadPool* chores();

} // namespace tevilo
