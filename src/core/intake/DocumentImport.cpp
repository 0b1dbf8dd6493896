#include "DocumentImport.h"

#include "EpubText.h"
#include "FileSniffer.h"
#include "IntakeError.h"
#include "PdfText.h"
#include "TextContent.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPromise>
#include <QTimer>

#include <memory>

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

ImportResult finished(ImportResult::Outcome outcome, SniffedFileType kind, QString text, QString notice)
{
    ImportResult result;
    result.outcome = outcome;
    result.kind = kind;
    result.text = std::move(text);
    result.notice = std::move(notice);
    return result;
}

QFuture<void> pauseFor(std::chrono::milliseconds pause)
{
    if (pause.count() <= 0)
        return QtFuture::makeReadyFuture();
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> future = promise->future();
    QTimer::singleShot(pause, QCoreApplication::instance(), [promise] { promise->finish(); });
    return future;
}

template <typename T>
QFuture<T> cancelled()
{
    QPromise<T> promise;
    QFuture<T> future = promise.future();
    promise.start();
    future.cancel();
    promise.finish();
    return future;
}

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
    using Outcome = ImportResult::Outcome;
    if (exceedsSizeLimit(file))
        return QtFuture::makeReadyFuture(
            finished(Outcome::refused, SniffedFileType::unknown, QString(), fileTooLargeNotice()));

    // Qt's then(context, ...) asserts that its context still lives, so the
    // chain runs on the application object and watches the screen itself.
    QObject* const ui = QCoreApplication::instance();
    const auto screenGone = [guarded = screen != nullptr, guard = QPointer<QObject>(screen)] {
        return guarded && !guard;
    };

    return _sniffFileType(file)
        .then(ui,
              [file, pause, ui, screenGone](SniffedFileType kind) -> QFuture<ImportResult> {
                  if (screenGone())
                      return cancelled<ImportResult>();
                  if (kind == SniffedFileType::unknown)
                      return QtFuture::makeReadyFuture(
                          finished(Outcome::refused, kind, QString(), unsupportedFileNotice()));
                  return pauseFor(pause)
                      .then(ui,
                            [file, kind, screenGone]() -> QFuture<QString> {
                                if (screenGone())
                                    return cancelled<QString>();
                                return extractText(file, kind);
                            })
                      .unwrap()
                      // The cap and the preview walk the whole text: on a
                      // worker, never on the UI thread.
                      .then(QtFuture::Launch::Async, [kind](const QString& text) {
                          ImportResult result = finished(Outcome::loaded, kind, text, QString());
                          result.content = loadImportedText(text);
                          return result;
                      });
              })
        .unwrap()
        // Qt 6.4's onFailed() crashes on a cancelled chain, so failures are
        // caught here, from the finished future itself.
        .then(ui, [screenGone](QFuture<ImportResult> done) -> QFuture<ImportResult> {
            if (screenGone())
                return cancelled<ImportResult>();
            try {
                return QtFuture::makeReadyFuture(done.result());
            } catch (...) {
                return QtFuture::makeReadyFuture(
                    finished(Outcome::failed, SniffedFileType::unknown, QString(),
                             readErrorNotice(failureDescription(std::current_exception()))));
            }
        })
        .unwrap();
}

} // namespace tevilo
