#pragma once

#include "StopFlag.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tevilo {

// The fixed texts that EPUB and PDF extraction give instead of failing; the
// import loads them like any extracted text.
QString noFileDataText();      // "Error: No file data found."
QString noTextInEpubText();    // "No text found in EPUB."
QString epubErrorText(const QString& description); // "Error extracting EPUB: " + description

// The worker's side of an EPUB import: the chapters' body text in reading
// order, each maximal run of separators made one space, trimmed, or one of
// the texts above. Never throws. Once `stop` is set it gives up between two
// chapters or two stretches of the text, with nothing useful.
// The reader is the EPUB module in Tevilo's library folders, loaded on the
// first call; when it cannot be loaded the result is "Error extracting EPUB: "
// and where it was looked for.
QString _extractEpubTextInWorker(const QByteArray& bytes, const StopFlag* stop = nullptr);
// The same with the module looked for in `readerFolders` only.
QString _extractEpubTextInWorker(const QByteArray& bytes, const QStringList& readerFolders);

// Every maximal run of separators becomes one space, then the text is
// trimmed. A set `stop` ends it between two stretches of 65,536 characters,
// with the empty text.
QString collapseSeparators(QStringView text, const StopFlag* stop = nullptr);

} // namespace tevilo
