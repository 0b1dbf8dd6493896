#pragma once

namespace tevilo::host {

// What the program does between making its QApplication and making its
// window; the start-up benchmark calls the same, so that it times the
// program's own steps. It sets up accessibility at once: with no session bus
// named, finding one forks the process, and the fork is cheapest, and so are
// the copies its pages then cost on their next write, while the process is
// small (the start screen's first frame came 4-9 ms sooner than with
// accessibility set up by the first widget that asked). Then it gives the
// program its icon, for every window it opens.
// First of all it installs the translations of the desktop's language (none
// for English), so that every window speaks it.
void prepareForWindow();

} // namespace tevilo::host
