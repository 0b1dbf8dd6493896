#include "EntrypointArguments.h"

#include <gtest/gtest.h>

using namespace tevilo::engine;

TEST(EntrypointArguments, FindsTheOptionsAndTheOneFile)
{
    struct Case {
        QList<QByteArray> words;
        bool help;
        bool version;
        QByteArray file;
    };
    const Case cases[] = {
        {{}, false, false, {}},
        {{"book.pdf"}, false, false, "book.pdf"},
        {{"--help"}, true, false, {}},
        {{"-h", "book.pdf"}, true, false, "book.pdf"},
        {{"book.pdf", "--version"}, false, true, "book.pdf"},
        // words the toolkit may not have taken are not files; the first file wins
        {{"--fullscreen", "a.txt", "b.txt"}, false, false, "a.txt"},
        // after "--" a name that starts with "-" is a file, and "--help" too
        {{"--", "-notes.md", "--help"}, false, false, "-notes.md"},
        // a lone "-" and an empty word
        {{"", "-"}, false, false, "-"},
        // the file is the system's bytes, valid UTF-8 or not
        {{"\xc3\xbc" "ber caf\xc3\xa9.txt"}, false, false, "\xc3\xbc" "ber caf\xc3\xa9.txt"},
        {{"caf\xe9-\xff.txt"}, false, false, "caf\xe9-\xff.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words.join(' ').toStdString());
        const EntrypointArguments a = parseEntrypointArguments(c.words);
        EXPECT_EQ(a.help, c.help);
        EXPECT_EQ(a.version, c.version);
        EXPECT_EQ(a.file, c.file);
    }
}
