#pragma once

#include <QByteArray>
#include <QList>

namespace tevilo::engine {

// What the program's command line asks of Tevilo. The host reads it for
// --help and --version before any window exists; the app reads it for the
// document to open. Both read the same rules from here.
struct EntrypointArguments {
    bool help = false;
    bool version = false;
    // The document to import on the start screen, as the system's bytes (a
    // file name need not be valid UTF-8); empty when none was named.
    QByteArray file;
};

// `arguments` are the command line's words after the program's name, as the
// system passed them. "--help" or "-h" and "--version" are Tevilo's options;
// any other word that starts with "-" is left to the toolkit, which takes its
// own (such as -platform) out of the list before the app sees it. The first
// other word is the file; after "--" every word is a file name, even one that
// starts with "-". Names after the first file are not used: the desktop hands
// over one file.
EntrypointArguments parseEntrypointArguments(const QList<QByteArray>& arguments);

} // namespace tevilo::engine
