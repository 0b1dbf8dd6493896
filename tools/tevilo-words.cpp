// tevilo-words: reads text on standard input, decoded as the import decodes
// a TXT file (UTF-8, or the legacy encoding it is written in), and prints the
// reader's word list, one word per line.
//
//   tevilo-words [--anchor APERTURE AXIS]
//
// With --anchor each line instead holds the word cut around its anchor
// letter: prefix, anchor letter, run and tail, separated by tabs (an empty
// piece is an empty field), so the cut can be checked against a text. An
// emoji, a flag or a letter with its combining accents is never cut in two.
#include "intake/TextDecoder.h"
#include "reading/AnchorSplit.h"
#include "text/WordList.h"

#include <QFile>
#include <QString>

#include <cstdio>
#include <cstring>
#include <optional>

namespace {

int usage()
{
    std::fputs("usage: tevilo-words [--anchor APERTURE AXIS] < text\n", stderr);
    return 2;
}

std::optional<double> number(const char* arg)
{
    bool ok = false;
    const double v = QByteArray(arg).toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    bool anchor = false;
    double aperture = 0.0;
    double axis = 0.0;
    if (argc == 4 && std::strcmp(argv[1], "--anchor") == 0) {
        const auto ap = number(argv[2]);
        const auto ax = number(argv[3]);
        if (!ap || !ax)
            return usage();
        anchor = true;
        aperture = *ap;
        axis = *ax;
    } else if (argc != 1) {
        return usage();
    }

    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) {
        std::fputs("tevilo-words: cannot read standard input\n", stderr);
        return 1;
    }
    const QString text = tevilo::decodeText(in.readAll());
    const tevilo::WordList words = tevilo::WordList::split(text);
    QByteArray out;
    out.reserve(text.size() + words.size() * (anchor ? 4 : 1));
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (anchor) {
            const tevilo::AnchorSplit s = tevilo::AnchorSplit::of(words.at(i), aperture, axis);
            // The cut keeps whole characters, so every piece is valid UTF-8.
            out += s.prefix.toUtf8() + '\t' + s.anchor.toUtf8() + '\t' + s.run.toUtf8() + '\t' +
                   s.tail.toUtf8();
        } else {
            out += words.at(i).toUtf8();
        }
        out += '\n';
    }
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    return 0;
}
