#include "reading/AnchorSplit.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace tevilo {
namespace {

// The grapheme cluster (a user-perceived character: a letter with its
// combining marks, an emoji with its modifiers, a flag) that holds the code
// unit at `pos`, as [start, end). Only a window around the position is
// examined, widened while the cluster reaches its edge, so that a word of
// millions of letters costs no more than a short one.
std::pair<qsizetype, qsizetype> clusterAround(QStringView word, qsizetype pos)
{
    const qsizetype length = word.size();
    qsizetype reach = 32;
    for (;;) {
        qsizetype lo = std::max<qsizetype>(0, pos - reach);
        const qsizetype hi = std::min(length, pos + 1 + reach);
        // A window never starts on the second half of a surrogate pair.
        if (lo > 0 && word[lo].isLowSurrogate())
            --lo;
        const QStringView window = word.sliced(lo, hi - lo);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, window.data(), int(window.size()));
        finder.setPosition(int(pos - lo));
        const qsizetype start = finder.isAtBoundary() ? pos - lo : qsizetype(finder.toPreviousBoundary());
        finder.setPosition(int(pos - lo));
        const qsizetype end = finder.toNextBoundary();
        const bool cutAtStart = start <= 0 && lo > 0;
        const bool cutAtEnd = end >= window.size() && hi < length;
        if ((!cutAtStart && !cutAtEnd) || reach >= length)
            return {lo + std::max<qsizetype>(start, 0), end < 0 ? hi : lo + end};
        reach *= 4;
    }
}

} // namespace

AnchorSplit AnchorSplit::of(QStringView word, double aperture, double axis)
{
    AnchorSplit out;
    const qsizetype length = word.size();
    if (length == 0)
        return out;
    const double L = double(length);

    // Worked in doubles until the clamps have run, so that an out-of-range
    // setting can never overflow the conversion to an index.
    double d = std::ceil(aperture * L);
    if (d > L)
        d = L;
    // Any aperture at all highlights at least the anchor letter; only 0 keeps
    // the count at 0 (the anchor letter is highlighted all the same).
    if (d < 1.0 && aperture > 0.0)
        d = 1.0;
    const double s = L - d;
    double a = std::round(s * axis); // halves away from zero: 4.5 gives 5
    if (!(a >= 0.0)) // also catches NaN settings
        a = 0.0;
    if (a + d > L)
        a = s;
    if (a >= L)
        a = L - 1.0;
    if (a < 0.0)
        a = 0.0;

    // The arithmetic counts code units; the letter drawn on the focus point is
    // the whole character that holds unit a, so that no character is cut in two.
    const qsizetype unit = qsizetype(a);
    const auto [anchorStart, anchorEnd] = clusterAround(word, unit);
    out.anchorIndex = anchorStart;
    out.prefix = word.first(anchorStart).toString();
    out.anchor = word.sliced(anchorStart, anchorEnd - anchorStart).toString();

    // The run reaches h = d - 1 units past unit a, then on to the end of the
    // character it ends in.
    const double h = std::max(d - 1.0, 0.0);
    qsizetype runEnd = std::min(length, unit + 1 + qsizetype(h));
    if (runEnd > anchorEnd && runEnd < length)
        runEnd = clusterAround(word, runEnd - 1).second;
    if (runEnd > anchorEnd) {
        out.run = word.sliced(anchorEnd, runEnd - anchorEnd).toString();
        out.tail = word.sliced(runEnd).toString();
    } else {
        out.tail = word.sliced(anchorEnd).toString();
    }
    return out;
}

} // namespace tevilo
