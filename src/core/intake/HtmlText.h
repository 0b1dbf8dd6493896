#pragma once

#include <QByteArrayView>
#include <QString>

#include <chrono>

namespace tevilo {

// How long the HTML5 parser may work on one book. Some of its steps walk the
// whole stack of open elements, so a hostile chapter nested a hundred
// thousand deep would keep it busy for minutes; real books need a fraction of
// a second.
inline constexpr std::chrono::seconds kHtmlParseTimeLimit{5};

// The text content of the first "body" element of a chapter: all text
// beneath it, script and style included, in document order, with nothing
// put between elements. Well-formed XHTML is read as XML; anything else goes
// through the HTML5 parser, which must finish by `deadline`. No body gives
// the empty text. Throws EpubError for entity bombs and for a parse that
// runs past the deadline.
QString bodyTextContent(QByteArrayView markup,
                        std::chrono::steady_clock::time_point deadline
                        = std::chrono::steady_clock::now() + kHtmlParseTimeLimit);

} // namespace tevilo
