#include "EntrypointArguments.h"

#include <gtest/gtest.h>

using namespace tevilo::engine;

TEST(EntrypointArguments, FindsTheOptionsTheOneDocumentAndTheFirstMistake)
{
    struct Case {
        QList<QByteArray> words;
        bool help;
        bool version;
        bool standardInput;
        QByteArray file;
        QByteArray error;
    };
    const Case cases[] = {
        {{}, false, false, false, {}, {}},
        {{"book.pdf"}, false, false, false, "book.pdf", {}},
        {{"--help"}, true, false, false, {}, {}},
        {{"-h", "book.pdf"}, true, false, false, "book.pdf", {}},
        {{"book.pdf", "--version"}, false, true, false, "book.pdf", {}},
        // "-" is standard input, and counts as the one document
        {{"-"}, false, false, true, {}, {}},
        {{"-", "a.txt"}, false, false, true, {}, "more than one document: - and a.txt"},
        {{"a.txt", "b.txt", "c.txt"}, false, false, false, "a.txt", "more than one document: a.txt and b.txt"},
        // any other option is unknown; the first mistake is the one told
        {{"--frobnicate", "a.txt"}, false, false, false, "a.txt", "unknown option --frobnicate"},
        {{"-x", "--help"}, true, false, false, {}, "unknown option -x"},
        {{"a.txt", "b.txt", "-x"}, false, false, false, "a.txt", "more than one document: a.txt and b.txt"},
        // after "--" a name that starts with "-" is a file, and "--help" too
        {{"--", "-notes.md"}, false, false, false, "-notes.md", {}},
        {{"--", "-notes.md", "--help"}, false, false, false, "-notes.md", "more than one document: -notes.md and --help"},
        // an empty word is no document
        {{"", "a.txt", ""}, false, false, false, "a.txt", {}},
        // the file is the system's bytes, valid UTF-8 or not
        {{"\xc3\xbc" "ber caf\xc3\xa9.txt"}, false, false, false, "\xc3\xbc" "ber caf\xc3\xa9.txt", {}},
        {{"caf\xe9-\xff.txt"}, false, false, false, "caf\xe9-\xff.txt", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words.join(' ').toStdString());
        const EntrypointArguments a = parseEntrypointArguments(c.words);
        EXPECT_EQ(a.help, c.help);
        EXPECT_EQ(a.version, c.version);
        EXPECT_EQ(a.standardInput, c.standardInput);
        EXPECT_EQ(a.file, c.file);
        EXPECT_EQ(a.error, c.error);
    }
}

TEST(EntrypointArguments, TakesQtsOptionsWithTheirValuesOutBeforeTheDoubleDash)
{
    struct Case {
        QList<QByteArray> words;
        QList<QByteArray> toolkit;
        QList<QByteArray> own;
        QByteArray error;
    };
    const Case cases[] = {
        {{"-platform", "offscreen", "book.pdf"}, {"-platform", "offscreen"}, {"book.pdf"}, {}},
        // a value is taken whatever it looks like; two dashes are Qt's too
        {{"--style", "-fusion", "-reverse", "-qwindowtitle", "book.pdf"},
         {"--style", "-fusion", "-reverse", "-qwindowtitle", "book.pdf"}, {}, {}},
        {{"-style=fusion", "-stylesheet=a.qss", "-nograb", "-display", ":1", "-"},
         {"-style=fusion", "-stylesheet=a.qss", "-nograb", "-display", ":1"}, {"-"}, {}},
        // ours and unknown ones stay, in their order
        {{"--help", "-x", "-platforms", "a.txt"}, {}, {"--help", "-x", "-platforms", "a.txt"}, {}},
        // after "--" nothing is Qt's
        {{"-reverse", "--", "-reverse", "-platform", "x"}, {"-reverse"}, {"--", "-reverse", "-platform", "x"}, {}},
        // an option without its value
        {{"a.txt", "-platform"}, {}, {"a.txt"}, "option -platform needs a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words.join(' ').toStdString());
        const SplitCommandLine split = splitToolkitOptions(c.words);
        EXPECT_EQ(split.toolkit, c.toolkit);
        EXPECT_EQ(split.own, c.own);
        EXPECT_EQ(split.error, c.error);
    }
}
