#pragma once

#include <QByteArray>
#include <QList>

namespace tevilo::engine {

// A command line's words split in two: Qt's own options with their values,
// for the QApplication, and the rest, Tevilo's, in the order they came.
struct SplitCommandLine {
    QList<QByteArray> toolkit;
    QList<QByteArray> own;
    // Set when one of Qt's options that takes a value ends the line: Qt
    // would drop it, or leave it to be taken for an unknown option.
    QByteArray error;
};

// Takes out the options that Qt 6's application object takes out of argv on
// Linux (-platform NAME, -style NAME or -style=NAME, -reverse, the X11
// platform's -display NAME, ...; any of them with two dashes too), each with
// its value, before "--": Qt knows no "--", and would take a file named
// "-reverse" after it for its option. Knowing them ahead lets the program
// refuse any other option before it opens a display. The list is a superset
// of what any one platform takes: an option that the platform in use did not
// take is still in argv once the application is made, and is unknown there.
SplitCommandLine splitToolkitOptions(const QList<QByteArray>& words);

// What the program's command line asks of Tevilo. The host reads it for
// --help, --version and mistakes before any window exists; the app reads it
// for the document to open. Both read the same rules from here.
struct EntrypointArguments {
    bool help = false;
    bool version = false;
    // "-": the document is read from standard input.
    bool standardInput = false;
    // The document to import on the start screen, as the system's bytes (a
    // file name need not be valid UTF-8); empty when none was named.
    QByteArray file;
    // What the command line gets wrong, in one line (an unknown option, a
    // second document); empty when nothing. The first mistake is told.
    QByteArray error;
};

// `arguments` are Tevilo's words of the command line (the toolkit's taken
// out, as above). "--help" or "-h" and "--version" are Tevilo's options; any
// other word that starts with "-" is an unknown option, except "-" itself,
// which names standard input as the document. The first other word is the
// document's file; a second document is a mistake (the desktop hands over one
// file). After "--" every word is a document, even one that starts with "-"
// ("-" still means standard input). Empty words are passed over.
EntrypointArguments parseEntrypointArguments(const QList<QByteArray>& arguments);

} // namespace tevilo::engine
