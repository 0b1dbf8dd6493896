#pragma once

#include "intake/PickedFile.h"

#include <QByteArray>
#include <QFuture>
#include <QString>
#include <QStringList>

namespace tevilo {

// "Error extracting PDF: " + description.
QString pdfErrorText(const QString& description);

// The text of the pages, or "Error extracting PDF: ...", extracted off the
// calling thread: every page up to a little past the import's cap (pages
// after it would be cut off anyway). Only a failure to read the file fails
// the future.
QFuture<QString> _extractPdfText(const PickedFile& file);

// The worker's side: each page's plain reading-order text, ended by a form
// feed, exactly as pdftotext prints it by default, otherwise unchanged. A
// document without a text layer gives the empty text. Long documents are
// split between two threads, each with a document of its own. Never throws.
// The reader is the PDF module in Tevilo's library folders, loaded on the
// first call; when it cannot be loaded the result is "Error extracting PDF: "
// and where it was looked for. With `enough` at 0 or more the pages after
// the text passes that many characters may be left unread.
QString _extractPdfTextInWorker(const QByteArray& bytes, qsizetype enough = -1);
// The same with the module looked for in `readerFolders` only.
QString _extractPdfTextInWorker(const QByteArray& bytes, const QStringList& readerFolders);

} // namespace tevilo
