#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <chrono>

namespace tevilo {

// How long the HTML5 parser may work on one chapter: a base, and more for a
// larger chapter, up to a ceiling. Only the parse itself is timed, so a large
// book of many honest chapters always reads; a hostile chapter ends the book
// with its error once its own time is up. The parser reads an honest
// chapter at several megabytes a second.
inline constexpr std::chrono::milliseconds kHtmlParseTimeBase{3000};
inline constexpr std::chrono::milliseconds kHtmlParseTimePerMiB{1000};
inline constexpr std::chrono::milliseconds kHtmlParseTimeCeiling{20000};
std::chrono::milliseconds htmlParseTimeLimit(qsizetype markupBytes);

// How deep a chapter may nest the elements that the HTML5 parser keeps open.
// Some of its steps walk the whole stack of open elements, so a chapter
// nested a hundred thousand deep would keep it busy for minutes; books nest a
// few dozen deep.
inline constexpr int kHtmlNestingLimit = 512;

// The text of the first "body" element of a chapter, in document order, as
// a reader takes it: each block element (p, div, h1, li, td, ...) and each br
// stands on lines of its own, inline elements join their neighbours, and the
// text of script, style and template elements and of ruby readings (rt, rp)
// is left out.
//
// Well-formed XHTML is read as XML, HTML's named entities included; anything
// else goes through the HTML5 parser, decoded in the encoding the chapter
// declares. No body gives the empty text. Throws EpubError for entity
// declarations that expand past their budget, for nesting past
// kHtmlNestingLimit and for a parse that runs past `timeLimit`.
QString bodyTextContent(QByteArrayView markup);
QString bodyTextContent(QByteArrayView markup, std::chrono::nanoseconds timeLimit);

// The chapter as UTF-8 for the HTML5 parser: a byte-order mark, else the
// encoding named by its XML declaration or <meta charset>, else UTF-8.
QByteArray htmlAsUtf8(QByteArrayView markup);

// The deepest nesting of open elements the HTML5 parser would build, as far
// as a plain scan of the tags tells: void elements, self-closed tags, and
// elements the parser closes by itself (p, li, td, b, i, ...) do not count.
int estimatedHtmlNesting(QByteArrayView markup, int stopAbove);

} // namespace tevilo
