#include "EntrypointArguments.h"

#include <gtest/gtest.h>

using namespace tevilo::engine;

TEST(EntrypointArguments, FindsTheOptionsAndTheOneFile)
{
    struct Case {
        QStringList words;
        bool help;
        bool version;
        QString file;
    };
    const auto s = [](const char* t) { return QString::fromUtf8(t); };
    const Case cases[] = {
        {{}, false, false, {}},
        {{s("book.pdf")}, false, false, s("book.pdf")},
        {{s("--help")}, true, false, {}},
        {{s("-h"), s("book.pdf")}, true, false, s("book.pdf")},
        {{s("book.pdf"), s("--version")}, false, true, s("book.pdf")},
        // words the toolkit may not have taken are not files; the first file wins
        {{s("--fullscreen"), s("a.txt"), s("b.txt")}, false, false, s("a.txt")},
        // after "--" a name that starts with "-" is a file, and "--help" too
        {{s("--"), s("-notes.md"), s("--help")}, false, false, s("-notes.md")},
        // a lone "-" and an empty word
        {{s(""), s("-")}, false, false, s("-")},
        {{s("über café.txt")}, false, false, s("über café.txt")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words.join(QLatin1Char(' ')).toStdString());
        const EntrypointArguments a = parseEntrypointArguments(c.words);
        EXPECT_EQ(a.help, c.help);
        EXPECT_EQ(a.version, c.version);
        EXPECT_EQ(a.file, c.file);
    }
}
