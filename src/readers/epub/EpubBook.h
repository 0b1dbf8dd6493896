#pragma once

#include "StopFlag.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace tevilo {

// One chapter as the book's contents give it. The chapters of a book are
// kept flat, in reading order (depth first, a chapter before its
// sub-chapters), with `depth` telling the nesting: a tree kept as nested
// vectors would be freed recursively, and a hostile book can nest deeper
// than any stack.
struct EpubChapter {
    int depth = 0;
    // The XHTML or HTML source of the content document, as bytes; empty for
    // an entry that names no document or one already read.
    QByteArray markup;
};

using EpubChapterList = std::vector<EpubChapter>;

// Inflated content a book may unpack to before it counts as a ZIP bomb.
inline constexpr qint64 kEpubInflateBudget = 128LL * 1024 * 1024;

// An EPUB book opened from its bytes: META-INF/container.xml leads to the
// package document, whose manifest, spine and table of contents (the EPUB 3
// navigation document, else the NCX) give the chapters.
//
// Each content document is read once, at the first contents entry that names
// it, so that books whose sections point into one file do not repeat it; a
// document is known by its path, whatever fragment an href or a manifest item
// adds. An href that climbs out of the book names nothing. A book zipped
// inside one top folder is read from that folder.
// Spine documents that no entry names (title pages, interludes, whole books
// with a one-line contents) still belong to the text: each is read right after
// the nearest named spine document before it, or first when none precedes it.
// The navigation document is the contents themselves, never a chapter.
class EpubBook {
public:
    // Throws EpubError when the bytes hold no readable book, or when the
    // book is hostile (ZIP bomb, XML entity expansion). Once `stop` is set,
    // no further chapter is unpacked (their markup stays empty).
    static EpubBook open(QByteArray bytes, const StopFlag* stop = nullptr);

    const EpubChapterList& chapters() const noexcept { return _chapters; }

private:
    EpubChapterList _chapters;
};

// Appends each chapter's trimmed body text followed by "\n\n", skipping
// chapters without text, depth first as the list stands. A null list adds
// nothing; a set `stop` ends it before the next chapter. Throws EpubError as
// bodyTextContent() does.
void _appendEpubChaptersText(const EpubChapterList* chapters, QString& buffer, const StopFlag* stop = nullptr);

} // namespace tevilo
