#pragma once

#include "intake/PickedFile.h"
#include "StopFlag.h"

#include <QByteArray>
#include <QString>

namespace tevilo {

// The import admits files up to this size, inclusive.
inline constexpr qint64 kImportSizeLimit = 10'485'760;

// A picked file opened for reading, known to be a regular file. A pipe, a
// socket or a device is refused before it is opened and again once it is
// open, so that one swapped in between is caught too; and the opening never
// waits (a pipe with no writer would hold a reader forever). The path
// travels as the system's bytes, so any file name opens.
class RegularFile
{
public:
    // Throws ReadError when the file cannot be opened or is no regular file.
    explicit RegularFile(const QString& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // The size when it was opened.
    qint64 size() const noexcept { return _size; }
    // Up to `max` bytes into `into`; 0 at the end. Throws ReadError.
    qint64 read(char* into, qint64 max);

private:
    QString _path;
    int _fd = -1;
    qint64 _size = 0;
};

// "<path>, which is not a regular file": why a pipe or a device is refused.
QString notRegularFileDescription(const QString& path);

// All bytes of the file at `path`, read on the calling thread (a worker) in
// chunks of a mebibyte. A file that cannot be opened or read, that is no
// regular file, or that has grown past the import's size limit since it was
// picked, throws a ReadError. Once `stop` is set it gives up between two
// chunks, with nothing.
QByteArray readFileBytes(const QString& path, const StopFlag* stop = nullptr);

// The bytes that come on standard input, read on the calling thread (a
// worker) to their end, or to one byte past the import's size limit, which
// tells a caller that the text is too large; no more is read. Bytes are taken
// as they come, without blocking: the reader waits for them a short while at
// a time and looks at `stop` in between, so a writer that neither writes nor
// ends holds it only until it is told to stop, and it then gives nothing.
// Once done, the process lets go of standard input (it reads from /dev/null
// from then on), so that a writer with more to say is told at once that no
// one listens rather than waiting for the program to end. Throws a ReadError
// when standard input cannot be read (it is closed, say).
QByteArray readStandardInput(const StopFlag* stop = nullptr);

} // namespace tevilo
