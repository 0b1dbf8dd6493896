#pragma once

#include "intake/EpubBook.h"
#include "intake/PickedFile.h"

#include <QByteArray>
#include <QFuture>
#include <QString>

namespace tevilo {

// The fixed texts that EPUB and PDF extraction give instead of failing; the
// import loads them like any extracted text.
QString noFileDataText();      // "Error: No file data found."
QString noTextInEpubText();    // "No text found in EPUB."
QString epubErrorText(const QString& description); // "Error extracting EPUB: " + description

// The book's text, or one of the texts above, read and extracted off the
// calling thread. Only a failure to read the file fails the future.
QFuture<QString> _extractEpubText(const PickedFile& file);

// The worker's side: the chapters' body text in reading order, each maximal
// run of separators made one space, trimmed. Never throws.
QString _extractEpubTextInWorker(const QByteArray& bytes);

// Appends each chapter's trimmed body text followed by "\n\n", skipping
// chapters without text, depth first as the list stands. A null list adds
// nothing. Throws EpubError as bodyTextContent() does.
void _appendEpubChaptersText(const EpubChapterList* chapters, QString& buffer);

// Every maximal run of separators becomes one space, then the text is
// trimmed.
QString collapseSeparators(QStringView text);

} // namespace tevilo
