#include "reading/WordPlacement.h"

#include <algorithm>

namespace tevilo {

WordPlacement WordPlacement::place(const PieceWidths& widths, double availableWidth, double fontSize,
                                   bool autoResize)
{
    WordPlacement out;
    const double W = std::max(availableWidth, 0.0);
    const double P = widths.prefix;
    const double A = widths.anchor;
    const double T = widths.total();
    out.boxWidth = W;

    if (autoResize) {
        // T > W >= 0 guarantees T is not 0 here; a width of 0 gives k = 0.
        const double k = T > W ? W / T : 1.0;
        const double S = T * k;
        double x = 0.0;
        // W / T * T can land a hair above W; such a word fills the box.
        if (!(S > W)) {
            x = 0.5 * W - (A * k) / 2.0 - P * k;
            if (x < 0.0)
                x = 0.0;
            if (x + S > W)
                x = W - S;
        }
        out.scale = k;
        out.width = S;
        out.left = x;
    } else {
        out.scale = 1.0;
        out.width = T;
        out.left = 0.5 * W - A / 2.0 - P;
    }

    // The floor keeps a word legible, and a font valid, in a box of no width.
    out.fontSize = std::max(fontSize * out.scale, 1.0);
    out.boxHeight = 1.5 * out.fontSize;
    return out;
}

} // namespace tevilo
