// tevilo-words: reads UTF-8 text on standard input and prints the reader's
// word list, one word per line.
#include "WordList.h"

#include <QFile>
#include <QString>

#include <cstdio>

int main()
{
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) {
        std::fputs("tevilo-words: cannot read standard input\n", stderr);
        return 1;
    }
    const QString text = QString::fromUtf8(in.readAll());
    const tevilo::WordList words = tevilo::WordList::split(text);
    QByteArray out;
    out.reserve(text.size() + words.size());
    for (qsizetype i = 0; i < words.size(); ++i) {
        out += words.at(i).toUtf8();
        out += '\n';
    }
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    return 0;
}
