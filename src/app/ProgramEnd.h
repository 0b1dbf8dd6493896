#pragma once

namespace tevilo {

// Closing the window ends the program, but the application object, as it
// goes, waits for every task of the shared pool: a worker deep in a large
// book would hold the closed program for as long as the book takes. Once
// armed, when the event loop has ended the program waits a moment and, if a
// worker is still busy, ends at once without it; Tevilo holds nothing that
// needs saving. Arming twice changes nothing. Needs the application object.
void endWithoutWaitingOnBusyWorkers();

} // namespace tevilo
