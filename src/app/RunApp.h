#pragma once

class QWidget;

namespace tevilo::engine {
class Engine;
}

namespace tevilo {

// The toolkit's run-application operation: makes `root` the root of the
// interface in `engine`'s view. Without an engine (a test, a tool) the root
// is shown in a top-level window of its own.
void runApp(engine::Engine* engine, QWidget* root);

} // namespace tevilo
