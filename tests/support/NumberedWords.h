#pragma once

#include <QString>
#include <QStringList>

namespace tevilo::testing {

// "w0 w1 … w(n-1)": a text whose every word tells its own position.
inline QString numberedWords(int n)
{
    QStringList w;
    for (int i = 0; i < n; ++i)
        w << QStringLiteral("w%1").arg(i);
    return w.join(QLatin1Char(' '));
}

} // namespace tevilo::testing
