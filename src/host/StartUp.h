#pragma once

namespace tevilo::host {

class FontConfigWarmup;

// What the program does between making its QApplication and making its
// window; the start-up benchmark calls the same, so that it times the
// program's own steps. Accessibility is set up first: with no session bus
// named, finding one forks the process, and the fork is cheapest, and so are
// the copies its pages then cost on their next write, while the process is
// small (the start screen's first frame came 4-9 ms sooner than with
// accessibility set up by the first widget that asked). Then Qt's font
// database is built on a thread beside the window (see FontConfigWarmup).
void prepareForWindow(FontConfigWarmup& fonts);

} // namespace tevilo::host
