#include "AnchorSplit.h"

#include <cmath>

namespace tevilo {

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

    const qsizetype anchorAt = qsizetype(a);
    out.anchorIndex = anchorAt;
    out.prefix = word.first(anchorAt).toString();
    out.anchor = word.sliced(anchorAt, 1).toString();
    const QStringView rest = word.sliced(anchorAt + 1);
    const double h = d - 1.0;
    if (h <= 0.0) {
        out.tail = rest.toString();
    } else if (h < double(rest.size())) {
        out.run = rest.first(qsizetype(h)).toString();
        out.tail = rest.sliced(qsizetype(h)).toString();
    } else {
        out.run = rest.toString();
    }
    return out;
}

} // namespace tevilo
