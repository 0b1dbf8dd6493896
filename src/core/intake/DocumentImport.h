#pragma once

#include "intake/FileReading.h"
#include "intake/PickedFile.h"
#include "intake/SniffedFileType.h"
#include "StopFlag.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <chrono>
#include <optional>

namespace tevilo {

// The limits of an import. Lengths count UTF-16 code units.
inline constexpr qsizetype kImportedTextCap = 2'000'000;
inline constexpr qsizetype kPreviewLength = 8'000;
inline constexpr std::chrono::milliseconds kExtractionPause{300};

// The notices of an import, as the start screen shows them.
QString fileTooLargeNotice();          // "File too large. Max size is 10 MB."
QString unsupportedFileNotice();       // "Unsupported file type. Please use TXT, MD, PDF, or EPUB."
QString readErrorNotice(const QString& description); // "Error reading file: " + description
QString contentTrimmedNotice();        // "File is large. Content was trimmed for stability."
QString previewTrimmedLine();          // "\n\n[Preview truncated and trimmed for stability.]"
QString previewTruncatedLine();        // "\n\n[Preview truncated. Open to read full text.]"

// True for files the import refuses before reading them.
bool exceedsSizeLimit(const PickedFile& file) noexcept;

// An imported text made ready for the start screen: the working text, capped
// at 2,000,000 characters, and what the text field shows, at most its first
// 8,000 characters and a notice line. When `wasTrimmed`, the screen also
// shows contentTrimmedNotice().
struct LoadedContent {
    QString fullText;
    QString fieldText;
    bool isPreviewTruncated = false;
    bool wasTrimmed = false;
};
LoadedContent loadImportedText(QString text);

// How an import ended. `loaded`: `content` is loadImportedText of the
// extracted text (or of one of the extraction's error texts), worked out on
// the worker so that the UI thread only shows it. Otherwise `notice` is what
// the start screen shows, and nothing else changes.
struct ImportResult {
    enum class Outcome { loaded, refused, failed };
    Outcome outcome = Outcome::failed;
    QString notice;
    LoadedContent content;
};

// An import's work after the pause, all of it in one call on one of the
// intake's workers (WorkerPool): the picked file read and its text extracted
// by its sniffed kind (a TXT or MD file decoded, a PDF's pages up to a little
// past the cap, an EPUB's chapters), then capped and previewed. A file that
// cannot be read gives the `failed` result with the reading-error notice; an
// `unknown` kind gives the empty text (the import refuses it before this).
// Never throws. Once `stop` is set the work ends at the next page, chapter
// or stretch of text and gives nothing.
std::optional<ImportResult> _importInWorker(const PickedFile& file, SniffedFileType kind,
                                            const StopFlag* stop = nullptr);

// The worker's side of an import of standard input, as a TXT file's: the
// bytes read (readStandardInput), refused with fileTooLargeNotice() when they
// pass the size limit, else decoded as UTF-8, capped and previewed. A reading
// failure gives the `failed` result with the reading-error notice. Never
// throws. Once `stop` is set, it ends within a short wait and gives nothing.
std::optional<ImportResult> _importStandardInputInWorker(const StopFlag* stop = nullptr);

// The import after the dialog: size check, sniffing, the pause, extraction.
// Its steps between the waits run on the UI thread (the application
// object's), whose event loop must run; every result comes through that
// loop, never from inside this call. The future never fails: a refusal or a
// failure ends in a notice. It counts as started (isStarted()) once the
// extraction is under way, after the sniffing and the pause, or once it
// ends without one (a refusal).
// The import belongs to `screen` (the application when none is given): when
// the screen is destroyed before the end, the import stops there and its
// future is cancelled, so that a closed screen gets no result; its worker is
// told to stop and waited for before the screen's destruction goes on, so no
// worker outlives it.
QFuture<ImportResult> importDocument(const PickedFile& file, QObject* screen = nullptr,
                                     std::chrono::milliseconds pause = kExtractionPause);

// The import of what comes on standard input (the command line's "-"), as
// importDocument's of a TXT file: after the pause, the whole of it is read
// and worked on by one of the intake's workers, then it ends in the same
// results and notices, and it belongs to `screen` in the same way (a writer
// that never ends holds neither the worker nor the screen's destruction).
QFuture<ImportResult> importStandardInput(QObject* screen = nullptr,
                                          std::chrono::milliseconds pause = kExtractionPause);

} // namespace tevilo
