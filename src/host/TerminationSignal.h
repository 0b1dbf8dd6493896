#pragma once

#include <QObject>

class QSocketNotifier;

namespace tevilo::host {

// Turns SIGTERM, which a desktop session sends its programs as it ends, into
// a signal on the UI thread, so that the program can end the way closing its
// window ends it: the event loop returns, and the window, the app and any
// import's worker are stopped and destroyed in order before the process
// exits with status 0. Without it the process dies at once of the signal
// (status 143), nothing destroyed.
//
// The signal handler only writes a byte to a pipe, which a socket notifier on
// the UI thread watches. The handler runs once: a second SIGTERM, while the
// program is still ending, ends it the default way. One at a time; on a
// system without POSIX signals it does nothing.
class TerminationSignal : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignal(QObject* parent = nullptr);
    // Puts back the handling there was before.
    ~TerminationSignal() override;

Q_SIGNALS:
    // On the UI thread, once the process has been sent SIGTERM.
    void received();

private:
    void drain();

    int _readEnd = -1;
    QSocketNotifier* _notifier = nullptr;
};

} // namespace tevilo::host
