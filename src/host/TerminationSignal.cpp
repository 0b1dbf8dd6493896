#include "TerminationSignal.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>
#endif

namespace tevilo::host {

#ifdef Q_OS_UNIX

namespace {

// The pipe's end the handler writes to; -1 while no watch is installed.
volatile sig_atomic_t writeEnd = -1;
struct sigaction previous {};

extern "C" void onTerminate(int)
{
    const int saved = errno;
    const char byte = 1;
    // Non-blocking: with the pipe full, a byte is waiting already.
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    errno = saved;
}

} // namespace

TerminationSignal::TerminationSignal(QObject* parent)
    : QObject(parent)
{
    Q_ASSERT(writeEnd < 0);
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    _readEnd = ends[0];
    writeEnd = ends[1];
    _notifier = new QSocketNotifier(qintptr(_readEnd), QSocketNotifier::Read, this);
    connect(_notifier, &QSocketNotifier::activated, this, &TerminationSignal::drain);

    struct sigaction action {};
    action.sa_handler = onTerminate;
    sigemptyset(&action.sa_mask);
    // Once: a second SIGTERM ends a program whose ending hangs.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    ::sigaction(SIGTERM, &action, &previous);
}

TerminationSignal::~TerminationSignal()
{
    if (_readEnd < 0)
        return;
    ::sigaction(SIGTERM, &previous, nullptr);
    delete _notifier;
    ::close(writeEnd);
    writeEnd = -1;
    ::close(_readEnd);
}

void TerminationSignal::drain()
{
    char bytes[16];
    while (::read(_readEnd, bytes, sizeof bytes) > 0) {
    }
    Q_EMIT received();
}

#else

TerminationSignal::TerminationSignal(QObject* parent)
    : QObject(parent)
{
}

TerminationSignal::~TerminationSignal() = default;

void TerminationSignal::drain() {}

#endif

} // namespace tevilo::host
