#pragma once

#include "StopFlag.h"

#include <QByteArray>
#include <QString>

namespace tevilo {

// The EPUB reader (libzip, which brings the system's crypto library with it,
// and the HTML5 parser) lives in a module of its own, libtevilo_epub, beside
// App: the program maps it on the first EPUB rather than at every start.

// The module's one entry point. It opens the book in `bytes`; on success it
// sets *text to each chapter's trimmed body text followed by "\n\n", in
// reading order, chapters without text left out, and returns true; otherwise
// it sets *text to the failure's description and returns false. It never
// throws. `stop`, when not null, is looked at before every chapter: once it
// is set no further chapter is read, and what *text holds is of no use.
using EpubTextFunction = bool (*)(const QByteArray* bytes, const StopFlag* stop, QString* text);
inline constexpr char epubTextEntryPoint[] = "tevilo_epub_text";

} // namespace tevilo
