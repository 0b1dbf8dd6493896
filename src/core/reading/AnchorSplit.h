#pragma once

#include <QString>
#include <QStringView>

namespace tevilo {

// A word cut around its anchor letter: the letter that sits on the focus
// point, the run of letters after it that shares its highlight, and the dim
// letters on either side. The arithmetic counts UTF-16 code units; the cuts
// then move to whole characters (grapheme clusters), so an emoji, a flag or a
// letter with a combining accent is never cut in two.
struct AnchorSplit
{
    QString prefix; // before the anchor letter, dim
    QString anchor; // one character, highlighted; empty only for an empty word
    QString run;    // highlighted letters right after the anchor letter
    QString tail;   // dim letters after the run

    qsizetype anchorIndex = 0; // where the anchor letter starts, in code units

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
