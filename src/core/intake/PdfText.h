#pragma once

#include "PickedFile.h"

#include <QByteArray>
#include <QFuture>
#include <QString>

namespace tevilo {

// "Error extracting PDF: " + description.
QString pdfErrorText(const QString& description);

// The text of every page, or "Error extracting PDF: ...", extracted off the
// calling thread. Only a failure to read the file fails the future.
QFuture<QString> _extractPdfText(const PickedFile& file);

// The worker's side: each page's plain reading-order text, ended by a form
// feed, exactly as pdftotext prints it by default, otherwise unchanged. A
// document without a text layer gives the empty text. Long documents are
// split between two threads, each with a document of its own. Never throws.
QString _extractPdfTextInWorker(const QByteArray& bytes);

} // namespace tevilo
