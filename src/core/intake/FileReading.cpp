#include "FileReading.h"

#include "IntakeError.h"

#include <QFile>
#include <QtConcurrent/QtConcurrentRun>

namespace tevilo {

QFuture<QByteArray> _readFileBytes(const PickedFile& file)
{
    return QtConcurrent::run([path = file.path] {
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            throw ReadError(QStringLiteral("Cannot open %1: %2").arg(path, in.errorString()));
        // The size was checked when the file was picked; a file swapped or
        // grown since then must not get a free pass into memory.
        QByteArray bytes;
        bytes.reserve(qsizetype(std::min<qint64>(std::max<qint64>(in.size(), 0), kImportSizeLimit)));
        constexpr qint64 kChunk = 1 << 20;
        for (;;) {
            const qint64 room = kImportSizeLimit + 1 - bytes.size();
            if (room <= 0)
                throw ReadError(QStringLiteral("%1 has grown past 10 MB since it was picked").arg(path));
            const qsizetype before = bytes.size();
            const qint64 want = std::min(kChunk, room);
            bytes.resize(before + qsizetype(want));
            const qint64 got = in.read(bytes.data() + before, want);
            if (got < 0)
                throw ReadError(QStringLiteral("Cannot read %1: %2").arg(path, in.errorString()));
            bytes.resize(before + qsizetype(got));
            if (got == 0)
                break;
        }
        return bytes;
    });
}

} // namespace tevilo
