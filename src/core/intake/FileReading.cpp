#include "intake/FileReading.h"

#include "intake/IntakeError.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tevilo {

namespace {

QString cannotOpen(const QString& path, int error)
{
    return QCoreApplication::translate("FileReading", "Cannot open %1: %2").arg(path, qt_error_string(error));
}

ReadError cannotReadStandardInput(int error)
{
    return ReadError(QCoreApplication::translate("FileReading", "Cannot read standard input: %1").arg(qt_error_string(error)));
}

// Standard input made non-blocking for as long as it is read, then given
// back its own flags and let go of.
class StandardInput
{
public:
    StandardInput()
    {
        _flags = ::fcntl(STDIN_FILENO, F_GETFL);
        if (_flags < 0)
            throw cannotReadStandardInput(errno);
        if (!(_flags & O_NONBLOCK))
            ::fcntl(STDIN_FILENO, F_SETFL, _flags | O_NONBLOCK);
    }
    ~StandardInput()
    {
        ::fcntl(STDIN_FILENO, F_SETFL, _flags);
        const int nothing = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (nothing >= 0) {
            ::dup2(nothing, STDIN_FILENO);
            ::close(nothing);
        }
    }
    StandardInput(const StandardInput&) = delete;
    StandardInput& operator=(const StandardInput&) = delete;

private:
    int _flags = 0;
};

} // namespace

QString notRegularFileDescription(const QString& path)
{
    return QCoreApplication::translate("FileReading", "%1, which is not a regular file").arg(path);
}

RegularFile::RegularFile(const QString& path)
    : _path(path)
{
    const QByteArray bytes = systemPath(path);
    // Looked at before opening: opening some devices has effects of its own.
    struct stat info {};
    if (::stat(bytes.constData(), &info) != 0)
        throw ReadError(cannotOpen(path, errno));
    if (!S_ISREG(info.st_mode))
        throw ReadError(notRegularFileDescription(path));
    // Non-blocking, so that a pipe swapped in since cannot hold the open; a
    // regular file reads the same either way.
    do
        _fd = ::open(bytes.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    while (_fd < 0 && errno == EINTR);
    if (_fd < 0)
        throw ReadError(cannotOpen(path, errno));
    // And looked at again: what was opened is what is read.
    if (::fstat(_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(_fd);
        _fd = -1;
        throw ReadError(notRegularFileDescription(path));
    }
    _size = qint64(info.st_size);
}

RegularFile::~RegularFile()
{
    if (_fd >= 0)
        ::close(_fd);
}

qint64 RegularFile::read(char* into, qint64 max)
{
    for (;;) {
        const ssize_t got = ::read(_fd, into, size_t(max));
        if (got >= 0)
            return qint64(got);
        if (errno != EINTR)
            throw ReadError(QCoreApplication::translate("FileReading", "Cannot read %1: %2").arg(_path, qt_error_string(errno)));
    }
}

QByteArray readFileBytes(const QString& path, const StopFlag* stop)
{
    RegularFile in(path);
    // The size was checked when the file was picked; a file swapped or
    // grown since then must not get a free pass into memory.
    QByteArray bytes;
    bytes.reserve(qsizetype(std::min<qint64>(std::max<qint64>(in.size(), 0), kImportSizeLimit)));
    constexpr qint64 kChunk = 1 << 20;
    for (;;) {
        if (stopRequested(stop))
            return QByteArray();
        const qint64 room = kImportSizeLimit + 1 - bytes.size();
        if (room <= 0)
            throw ReadError(QCoreApplication::translate("FileReading", "%1 has grown past 10 MB since it was picked").arg(path));
        const qsizetype before = bytes.size();
        const qint64 want = std::min(kChunk, room);
        bytes.resize(before + qsizetype(want));
        const qint64 got = in.read(bytes.data() + before, want);
        bytes.resize(before + qsizetype(got));
        if (got == 0)
            break;
    }
    return bytes;
}

QByteArray readStandardInput(const StopFlag* stop)
{
    const StandardInput in;
    // The longest wait for bytes between two looks at the flag.
    constexpr int kWaitMs = 50;
    constexpr qint64 kChunk = 1 << 20;
    QByteArray bytes;
    while (bytes.size() <= kImportSizeLimit) {
        if (stopRequested(stop))
            return QByteArray();
        pollfd ready{STDIN_FILENO, POLLIN, 0};
        const int polled = ::poll(&ready, 1, kWaitMs);
        if (polled < 0 && errno != EINTR)
            throw cannotReadStandardInput(errno);
        if (polled <= 0)
            continue;
        const qsizetype before = bytes.size();
        const qint64 want = std::min(kChunk, kImportSizeLimit + 1 - before);
        bytes.resize(before + qsizetype(want));
        const ssize_t got = ::read(STDIN_FILENO, bytes.data() + before, size_t(want));
        const int error = errno;
        bytes.resize(before + qsizetype(std::max<ssize_t>(got, 0)));
        if (got == 0)
            break;
        if (got < 0 && error != EAGAIN && error != EWOULDBLOCK && error != EINTR)
            throw cannotReadStandardInput(error);
    }
    return bytes;
}

} // namespace tevilo
