#pragma once

#include "intake/EpubBook.h"
#include "intake/StopFlag.h"

#include <QByteArray>
#include <QString>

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
QString _extractEpubTextInWorker(const QByteArray& bytes, const StopFlag* stop = nullptr);

// Appends each chapter's trimmed body text followed by "\n\n", skipping
// chapters without text, depth first as the list stands. A null list adds
// nothing; a set `stop` ends it before the next chapter. Throws EpubError as
// bodyTextContent() does.
void _appendEpubChaptersText(const EpubChapterList* chapters, QString& buffer, const StopFlag* stop = nullptr);

// Every maximal run of separators becomes one space, then the text is
// trimmed. A set `stop` ends it between two stretches of 65,536 characters,
// with the empty text.
QString collapseSeparators(QStringView text, const StopFlag* stop = nullptr);

} // namespace tevilo
