#pragma once

#include <QString>
#include <QStringView>

namespace tevilo {

// A word cut around its anchor letter: the letter that sits on the focus
// point, the run of letters after it that shares its highlight, and the dim
// letters on either side. Positions count UTF-16 code units, so a character
// outside the Basic Multilingual Plane may be cut between its two halves;
// the reader measures and draws whatever the cut leaves.
struct AnchorSplit
{
    QString prefix; // before the anchor letter, dim
    QString anchor; // one code unit, highlighted; empty only for an empty word
    QString run;    // highlighted letters right after the anchor letter
    QString tail;   // dim letters after the run

    qsizetype anchorIndex = 0;

    // Everything right of the anchor letter, drawn as one line.
    QString rest() const { return run + tail; }

    // aperture: share of the letters, from the anchor letter on, that are
    // highlighted (0 highlights the anchor letter alone).
    // axis: where in the word the anchor letter lies, 0 = first, 1 = last.
    // An empty word gives four empty pieces.
    static AnchorSplit of(QStringView word, double aperture, double axis);

    friend bool operator==(const AnchorSplit&, const AnchorSplit&) = default;
};

} // namespace tevilo
