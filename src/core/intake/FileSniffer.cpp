#include "intake/FileSniffer.h"

#include "intake/FileReading.h"
#include "intake/IntakeError.h"
#include "workers/WorkerPool.h"

#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <optional>

namespace tevilo {

namespace {

// Small enough that a sample comes in a few reads, so that cancelling
// between them has a point.
constexpr qsizetype kSampleChunk = 1024;

// The first bytes of the file, read straight from it so that no buffer
// reads past the sample; a pipe or a device is refused, never waited on.
// Returns nothing when `cancelled` says to stop between chunks.
template <typename Cancelled>
std::optional<QByteArray> readSample(const QString& path, Cancelled cancelled)
{
    RegularFile in(path);
    QByteArray sample;
    sample.reserve(kSniffSampleSize);
    char chunk[kSampleChunk];
    while (sample.size() < kSniffSampleSize) {
        if (cancelled())
            return std::nullopt;
        const qint64 got = in.read(chunk, std::min(kSampleChunk, kSniffSampleSize - sample.size()));
        if (got == 0)
            break;
        sample.append(chunk, qsizetype(got));
    }
    return sample;
}

} // namespace

QFuture<SniffedFileType> _sniffFileType(const PickedFile& file, const StopFlag* stop)
{
    // One worker reads and classifies: Qt 6.4 can run a continuation twice
    // when it is attached to a future that is finishing on another thread.
    return QtConcurrent::run(WorkerPool::threads(), [path = file.path, extension = file.extension(),
                                                       stop](QPromise<SniffedFileType>& promise) {
        if (std::optional<QByteArray> sample = readSample(path, [stop] { return stopRequested(stop); }))
            promise.addResult(classifySample(*sample, extension));
    });
}

SniffedFileType classifySample(QByteArrayView sample, const QString& extension) noexcept
{
    if (sample.isEmpty())
        return SniffedFileType::text;
    if (_looksLikePdf(sample))
        return SniffedFileType::pdf;
    if (_looksLikeZip(sample) && extension == QLatin1String("epub"))
        return SniffedFileType::epub;
    if (_looksLikeText(sample))
        return SniffedFileType::text;
    return SniffedFileType::unknown;
}

bool _looksLikePdf(QByteArrayView sample) noexcept
{
    return sample.startsWith(QByteArrayView("%PDF-"));
}

bool _looksLikeZip(QByteArrayView sample) noexcept
{
    if (sample.size() < 4 || sample[0] != 'P' || sample[1] != 'K')
        return false;
    const unsigned tag = unsigned(uchar(sample[2])) * 256u + uchar(sample[3]);
    return tag == 0x0304 || tag == 0x0506 || tag == 0x0708;
}

bool _looksLikeText(QByteArrayView sample) noexcept
{
    if (sample.isEmpty())
        return true;
    qsizetype textBytes = 0;
    for (const char c : sample) {
        const uchar b = uchar(c);
        if (b == 0x00)
            return false;
        if (b == 0x09 || b == 0x0A || b == 0x0D || (b >= 0x20 && b != 0x7F))
            ++textBytes;
    }
    return double(textBytes) / double(sample.size()) >= 0.85;
}

} // namespace tevilo
