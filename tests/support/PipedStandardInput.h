#pragma once

#include <QByteArrayView>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace tevilo::testing {

// The test program's standard input replaced by a pipe, whose writing end the
// test holds, for the life of the object; then the one before is put back.
// A write to the pipe once no one reads it fails with EPIPE rather than
// ending the test program.
class PipedStandardInput
{
public:
    PipedStandardInput()
    {
        _savedPipeSignal = std::signal(SIGPIPE, SIG_IGN);
        _saved = ::dup(STDIN_FILENO);
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return;
        ::dup2(ends[0], STDIN_FILENO);
        ::close(ends[0]);
        _writer = ends[1];
    }
    ~PipedStandardInput()
    {
        closeWriter();
        if (_saved >= 0) {
            ::dup2(_saved, STDIN_FILENO);
            ::close(_saved);
        } else {
            ::close(STDIN_FILENO);
        }
        std::signal(SIGPIPE, _savedPipeSignal);
    }
    PipedStandardInput(const PipedStandardInput&) = delete;
    PipedStandardInput& operator=(const PipedStandardInput&) = delete;

    bool isValid() const { return _writer >= 0; }

    // Writes all of `bytes`, waiting while the pipe is full; false once no
    // one reads the pipe any more (EPIPE) or on another failure.
    bool write(QByteArrayView bytes)
    {
        while (!bytes.isEmpty()) {
            const ssize_t written = ::write(_writer, bytes.data(), size_t(bytes.size()));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return false;
            bytes = bytes.sliced(written);
        }
        return true;
    }

    // The writer's end of the text.
    void closeWriter()
    {
        if (_writer >= 0)
            ::close(_writer);
        _writer = -1;
    }

private:
    int _saved = -1;
    int _writer = -1;
    void (*_savedPipeSignal)(int) = SIG_DFL;
};

} // namespace tevilo::testing
