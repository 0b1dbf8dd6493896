#pragma once

#include "StopFlag.h"

#include <QByteArray>
#include <QString>

namespace tevilo {

// The PDF reader (poppler and the many libraries it brings) lives in a module
// of its own, libtevilo_pdf, beside App: the program maps it on the first PDF
// rather than at every start.

// The module's one entry point. It reads the document in `bytes`; on success
// it sets *text to the text of every page and returns true, otherwise it sets
// *text to the failure's description and returns false. It never throws.
// With `enough` at 0 or more it may stop once it has more than that many
// characters: the text is then that of the document's first pages, whole.
// `stop`, when not null, is looked at before every page by each thread that
// reads pages: once it is set they read no further page, and the call
// returns false at once.
using PdfTextFunction = bool (*)(const QByteArray* bytes, qsizetype enough, const StopFlag* stop, QString* text);
inline constexpr char pdfTextEntryPoint[] = "tevilo_pdf_text";

} // namespace tevilo
