#pragma once

#include "StopFlag.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tevilo {

// "Error extracting PDF: " + description.
QString pdfErrorText(const QString& description);

// The worker's side of a PDF import: each page's plain reading-order text,
// ended by a form feed, exactly as pdftotext prints it by default, otherwise
// unchanged, or "Error extracting PDF: ...". A document without a text layer
// gives the empty text. Long documents are split between two threads, each
// with a document of its own. Never throws.
// The reader is the PDF module in Tevilo's library folders, loaded on the
// first call; when it cannot be loaded the result is "Error extracting PDF: "
// and where it was looked for. With `enough` at 0 or more the pages after
// the text passes that many characters may be left unread. Once `stop` is
// set, no further page is read and the result is nothing useful.
QString _extractPdfTextInWorker(const QByteArray& bytes, qsizetype enough = -1, const StopFlag* stop = nullptr);
// The same with the module looked for in `readerFolders` only.
QString _extractPdfTextInWorker(const QByteArray& bytes, const QStringList& readerFolders);

} // namespace tevilo
