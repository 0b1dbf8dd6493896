#pragma once

#include <QStringView>

namespace tevilo {

// Whether position i of the text (0 < i < text.size()) may be cut without
// cutting a character in two: a surrogate pair, a letter and the marks that
// follow it, an emoji with its modifier or joined sequence, a flag, a Hangul
// syllable of jamo. These are the rules of extended grapheme clusters
// (Unicode's text segmentation), taken a little wide where they need data Qt
// does not give: no cut before any joiner or mark, nor after a zero-width
// joiner or a prepended letter. QTextBoundaryFinder is not used: over Thai
// text it hands grapheme boundaries to Thai's cell rules, which put some
// between a Thai mark and the next one and inside surrogate pairs.
bool isGraphemeBoundary(QStringView text, qsizetype i);

// The character that starts at position i of the text, and the one that ends
// there (i > 0); a lone surrogate is taken as it stands.
char32_t codePointAt(QStringView text, qsizetype i);
char32_t codePointBefore(QStringView text, qsizetype i);

} // namespace tevilo
