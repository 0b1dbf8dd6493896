#include "intake/DocumentImport.h"

#include "intake/EpubText.h"
#include "intake/FileSniffer.h"
#include "intake/FutureResult.h"
#include "intake/IntakeError.h"
#include "intake/PdfText.h"
#include "intake/TextContent.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QPromise>
#include <QTimer>
#include <QtConcurrent>

namespace tevilo {

namespace {

// The first `length` code units, or one fewer when the cut would split a
// surrogate pair: half a character is no text to read.
QString leftWhole(const QString& text, qsizetype length)
{
    if (length > 0 && length < text.size() && text.at(length - 1).isHighSurrogate()
        && text.at(length).isLowSurrogate())
        --length;
    return text.left(length);
}

ImportResult finished(ImportResult::Outcome outcome, QString text, QString notice)
{
    ImportResult result;
    result.outcome = outcome;
    result.text = std::move(text);
    result.notice = std::move(notice);
    return result;
}

// One import after the dialog, step by step on the UI thread. Each wait is
// a watcher or a timer owned by the run, and the run is owned by its screen
// (or the application): when the owner goes, the run goes with it, nothing
// of it is ever called again, and its future is cancelled. No continuation
// is bound to an object that could be gone by the time it runs.
class ImportRun : public QObject
{
public:
    ImportRun(PickedFile file, std::chrono::milliseconds pause, QObject* owner)
        : QObject(owner)
        , _file(std::move(file))
        , _pause(pause)
    {
        _promise.start();
    }

    QFuture<ImportResult> future() { return _promise.future(); }

    void start()
    {
        if (exceedsSizeLimit(_file)) {
            end(finished(Outcome::refused, QString(), fileTooLargeNotice()));
            return;
        }
        watch(_sniffFileType(_file), [this](SniffedFileType kind) { sniffed(kind); });
    }

private:
    using Outcome = ImportResult::Outcome;

    void sniffed(SniffedFileType kind)
    {
        _kind = kind;
        if (kind == SniffedFileType::unknown) {
            end(finished(Outcome::refused, QString(), unsupportedFileNotice()));
            return;
        }
        if (_pause.count() <= 0)
            extract();
        else
            QTimer::singleShot(_pause, this, [this] { extract(); });
    }

    void extract()
    {
        watch(extractText(_file, _kind), [this](const QString& text) { prepare(text); });
    }

    // The cap and the preview walk the whole text: on a worker, never on the
    // UI thread. (A plain worker of its own rather than a continuation hung on
    // the extraction's running future.)
    void prepare(const QString& text)
    {
        watch(QtConcurrent::run([text] {
                  ImportResult result = finished(Outcome::loaded, text, QString());
                  result.content = loadImportedText(text);
                  return result;
              }),
              [this](ImportResult result) { end(std::move(result)); });
    }

    // Runs `next` with the future's result on this thread once it is in;
    // a failure ends the import with the reading-error notice.
    template <typename T, typename Next>
    void watch(QFuture<T> future, Next next)
    {
        auto* watcher = new QFutureWatcher<T>(this);
        connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, next = std::move(next)] {
            watcher->deleteLater();
            T result;
            try {
                result = takeResult(watcher->future());
            } catch (...) {
                end(finished(Outcome::failed, QString(),
                             readErrorNotice(failureDescription(std::current_exception()))));
                return;
            }
            next(std::move(result));
        });
        watcher->setFuture(std::move(future));
    }

    void end(ImportResult result)
    {
        _promise.addResult(std::move(result));
        _promise.finish();
        deleteLater();
    }

    PickedFile _file;
    std::chrono::milliseconds _pause;
    SniffedFileType _kind = SniffedFileType::unknown;
    // Dropped unfinished (the owner went first), it cancels the future.
    QPromise<ImportResult> _promise;
};

} // namespace

QString fileTooLargeNotice()
{
    return QStringLiteral("File too large. Max size is %1 MB.")
        .arg(qRound64(double(kImportSizeLimit) / 1'048'576.0));
}

QString unsupportedFileNotice()
{
    return QStringLiteral("Unsupported file type. Please use TXT, MD, PDF, or EPUB.");
}

QString readErrorNotice(const QString& description)
{
    return QStringLiteral("Error reading file: ") + description;
}

QString contentTrimmedNotice()
{
    return QStringLiteral("File is large. Content was trimmed for stability.");
}

QString previewTrimmedLine()
{
    return QStringLiteral("\n\n[Preview truncated and trimmed for stability.]");
}

QString previewTruncatedLine()
{
    return QStringLiteral("\n\n[Preview truncated. Open to read full text.]");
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

QFuture<QString> extractText(const PickedFile& file, SniffedFileType kind)
{
    switch (kind) {
    case SniffedFileType::text:
        return _readTextContent(file);
    case SniffedFileType::pdf:
        return _extractPdfText(file);
    case SniffedFileType::epub:
        return _extractEpubText(file);
    case SniffedFileType::unknown:
        break;
    }
    return QtFuture::makeReadyFuture(QString());
}

QFuture<ImportResult> importDocument(const PickedFile& file, QObject* screen, std::chrono::milliseconds pause)
{
    auto* run = new ImportRun(file, pause, screen ? screen : QCoreApplication::instance());
    QFuture<ImportResult> future = run->future();
    run->start();
    return future;
}

} // namespace tevilo
