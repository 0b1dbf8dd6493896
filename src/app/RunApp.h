#pragma once

class QWidget;

namespace tevilo {

// The toolkit's run-application operation: connects to the running engine
// and makes `root` the root of the interface. Without an engine (a test, a
// tool) the root is shown in a top-level window of its own.
void runApp(QWidget* root);

} // namespace tevilo
