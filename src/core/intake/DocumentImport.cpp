#include "intake/DocumentImport.h"

#include "intake/EpubText.h"
#include "intake/FileReading.h"
#include "intake/FileSniffer.h"
#include "intake/FutureResult.h"
#include "intake/IntakeError.h"
#include "workers/WorkerOwner.h"
#include "intake/PdfText.h"
#include "intake/TextContent.h"
#include "intake/TextDecoder.h"
#include "FreedMemory.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QPromise>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace tevilo {

namespace {

// A PDF is read past the import's cap, so that the cut and the notice that
// the text was trimmed come out as they would from the whole document: one
// character beyond it tells both that the text goes on and whether the cut
// would split a surrogate pair. The reader returns whole runs of pages, all
// of them before the point where it stopped, so its text holds at least
// that much.
constexpr qsizetype kPastTheCap = 1;

// The first `length` code units, or one fewer when the cut would split a
// surrogate pair: half a character is no text to read.
QString leftWhole(const QString& text, qsizetype length)
{
    if (length > 0 && length < text.size() && text.at(length - 1).isHighSurrogate()
        && text.at(length).isLowSurrogate())
        --length;
    return text.left(length);
}

ImportResult finished(ImportResult::Outcome outcome, QString notice)
{
    ImportResult result;
    result.outcome = outcome;
    result.notice = std::move(notice);
    return result;
}

// The text of the picked file by its kind; empty once `stop` is set. Throws
// a ReadError when the file cannot be read.
QString extractedText(const PickedFile& file, SniffedFileType kind, const StopFlag* stop)
{
    switch (kind) {
    case SniffedFileType::text:
        return _readTextContentInWorker(file.path, stop);
    case SniffedFileType::pdf: {
        // The import keeps no more than its cap: pages past it are not read.
        const QByteArray bytes = readFileBytes(file.path, stop);
        return stopRequested(stop) ? QString() : _extractPdfTextInWorker(bytes, kImportedTextCap + kPastTheCap, stop);
    }
    case SniffedFileType::epub: {
        const QByteArray bytes = readFileBytes(file.path, stop);
        return stopRequested(stop) ? QString() : _extractEpubTextInWorker(bytes, stop);
    }
    case SniffedFileType::unknown:
        break;
    }
    return QString();
}

// One import after the dialog, step by step on the UI thread. Each wait is
// a watcher or a timer owned by the run, and the run is owned by its screen
// (or the application): when the owner goes, the run goes with it, nothing
// of it is ever called again, and its future is cancelled. No continuation
// is bound to an object that could be gone by the time it runs.
//
// The run's workers (the sniffing, then the extraction) look at its stop
// flag. Its destruction sets the flag and waits for the worker in hand,
// which then ends at its next page, chapter or stretch of text: no worker
// outlives its run, and none is left behind for the application's end to
// wait on. The worker pool going first (the application ends while the run
// is still owned) sets the flag as well.
class ImportRun : public QObject
{
public:
    // What is imported: the picked file, or standard input.
    enum class Source { file, standardInput };

    ImportRun(Source source, PickedFile file, std::chrono::milliseconds pause, QObject* owner)
        : QObject(owner)
        , _source(source)
        , _file(std::move(file))
        , _pause(pause)
    {
    }

    QFuture<ImportResult> future() { return _promise.future(); }

    void start()
    {
        // Standard input is text; its size is known once it has been read.
        if (_source == Source::standardInput) {
            sniffed(SniffedFileType::text);
            return;
        }
        if (exceedsSizeLimit(_file)) {
            end(finished(Outcome::refused, fileTooLargeNotice()));
            return;
        }
        watch(_sniffFileType(_file, _workers.stop()), [this](SniffedFileType kind) { sniffed(kind); });
    }

private:
    using Outcome = ImportResult::Outcome;

    void sniffed(SniffedFileType kind)
    {
        _kind = kind;
        if (kind == SniffedFileType::unknown) {
            end(finished(Outcome::refused, unsupportedFileNotice()));
            return;
        }
        if (_pause.count() <= 0)
            extract();
        else
            QTimer::singleShot(_pause, this, [this] { extract(); });
    }

    // The extraction, the cap and the preview: one worker from start to end,
    // never a continuation hung on a running future.
    void extract()
    {
        _promise.start();
        watch(_workers.run([source = _source, file = _file, kind = _kind](const StopFlag* stop) {
                  return source == Source::standardInput ? _importStandardInputInWorker(stop)
                                                         : _importInWorker(file, kind, stop);
              }),
              [this](std::optional<ImportResult> result) {
                  if (result)
                      end(std::move(*result));
                  else
                      deleteLater(); // stopped as the application ends: cancelled
              });
    }

    // Runs `next` with the future's result on this thread once it is in;
    // a failure ends the import with the reading-error notice.
    template <typename T, typename Next>
    void watch(QFuture<T> future, Next next)
    {
        _workers.hold(QFuture<void>(future));
        auto* watcher = new QFutureWatcher<T>(this);
        connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, next = std::move(next)] {
            watcher->deleteLater();
            T result;
            try {
                result = takeResult(watcher->future());
            } catch (...) {
                end(finished(Outcome::failed, readErrorNotice(failureDescription(std::current_exception()))));
                return;
            }
            next(std::move(result));
        });
        watcher->setFuture(std::move(future));
    }

    void end(ImportResult result)
    {
        // A refusal ends before any extraction: a future that ends must have
        // started (taking its result asserts it), and starting twice does
        // nothing.
        _promise.start();
        _promise.addResult(std::move(result));
        _promise.finish();
        deleteLater();
    }

    Source _source;
    PickedFile _file;
    std::chrono::milliseconds _pause;
    SniffedFileType _kind = SniffedFileType::unknown;
    // Dropped unfinished (the owner went first), it cancels the future.
    QPromise<ImportResult> _promise;
    // The worker in hand (the sniffing, then the extraction) and its stop
    // flag; the last member, so that the run's destruction stops the worker
    // and waits for it first.
    WorkerOwner _workers;
};

} // namespace

QString fileTooLargeNotice()
{
    return QCoreApplication::translate("DocumentImport", "File too large. Max size is %1 MB.")
        .arg(qRound64(double(kImportSizeLimit) / 1'048'576.0));
}

QString unsupportedFileNotice()
{
    return QCoreApplication::translate("DocumentImport", "Unsupported file type. Please use TXT, MD, PDF, or EPUB.");
}

QString readErrorNotice(const QString& description)
{
    return QCoreApplication::translate("DocumentImport", "Error reading file: %1").arg(description);
}

QString contentTrimmedNotice()
{
    return QCoreApplication::translate("DocumentImport", "File is large. Content was trimmed for stability.");
}

QString previewTrimmedLine()
{
    return QStringLiteral("\n\n") + QCoreApplication::translate("DocumentImport", "[Preview truncated and trimmed for stability.]");
}

QString previewTruncatedLine()
{
    return QStringLiteral("\n\n") + QCoreApplication::translate("DocumentImport", "[Preview truncated. Open to read full text.]");
}

bool exceedsSizeLimit(const PickedFile& file) noexcept
{
    return file.size > kImportSizeLimit;
}

LoadedContent loadImportedText(QString text)
{
    LoadedContent content;
    if (text.size() > kImportedTextCap) {
        text = leftWhole(text, kImportedTextCap);
        content.wasTrimmed = true;
    }
    content.isPreviewTruncated = text.size() > kPreviewLength;
    if (content.isPreviewTruncated)
        content.fieldText = leftWhole(text, kPreviewLength)
            + (content.wasTrimmed ? previewTrimmedLine() : previewTruncatedLine());
    else
        content.fieldText = text;
    content.fullText = std::move(text);
    return content;
}

namespace {

// The end of a worker's import: the result that `work` gives, or, when it
// throws, the reading-error notice; nothing once `stop` is set.
template <typename Work>
std::optional<ImportResult> workedOut(const StopFlag* stop, Work work)
{
    try {
        ImportResult result = work();
        returnFreedMemory();
        if (stopRequested(stop))
            return std::nullopt;
        return result;
    } catch (...) {
        if (stopRequested(stop))
            return std::nullopt;
        return finished(ImportResult::Outcome::failed, readErrorNotice(failureDescription(std::current_exception())));
    }
}

ImportResult loaded(QString text)
{
    ImportResult result;
    result.outcome = ImportResult::Outcome::loaded;
    result.content = loadImportedText(std::move(text));
    return result;
}

} // namespace

std::optional<ImportResult> _importInWorker(const PickedFile& file, SniffedFileType kind, const StopFlag* stop)
{
    return workedOut(stop, [&] { return loaded(extractedText(file, kind, stop)); });
}

std::optional<ImportResult> _importStandardInputInWorker(const StopFlag* stop)
{
    return workedOut(stop, [stop] {
        const QByteArray bytes = readStandardInput(stop);
        if (bytes.size() > kImportSizeLimit)
            return finished(ImportResult::Outcome::refused, fileTooLargeNotice());
        return loaded(decodeText(bytes, stop));
    });
}

namespace {

QFuture<ImportResult> startRun(ImportRun::Source source, PickedFile file, QObject* screen,
                               std::chrono::milliseconds pause)
{
    auto* run = new ImportRun(source, std::move(file), pause, screen ? screen : QCoreApplication::instance());
    QFuture<ImportResult> future = run->future();
    run->start();
    return future;
}

} // namespace

QFuture<ImportResult> importDocument(const PickedFile& file, QObject* screen, std::chrono::milliseconds pause)
{
    return startRun(ImportRun::Source::file, file, screen, pause);
}

QFuture<ImportResult> importStandardInput(QObject* screen, std::chrono::milliseconds pause)
{
    PickedFile input;
    input.name = QCoreApplication::translate("DocumentImport", "standard input");
    return startRun(ImportRun::Source::standardInput, std::move(input), screen, pause);
}

} // namespace tevilo
