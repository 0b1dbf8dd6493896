/*
 * Sorts the command line in two passes. splitToolkitOptions divides the words between Qt and
 * Tevilo, and parseEntrypointArguments reads Tevilo's share for the document and the program's own
 * options. The split leaves "--" among Tevilo's words, so the second pass still sees where options
 * end. Bad input is reported in each result's `error`, beside whatever was gathered.
 */
#include "EntrypointArguments.h"

#include <algorithm>
#include <array>

namespace tevilo::engine {

namespace {

// Qt's options, as QCoreApplication, QGuiApplication, QApplication and the X11
// platform plug-in take them out of argv, without their leading dash.
constexpr std::array<const char*, 17> kToolkitOptionsWithValue = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowtitle",
    "qwindowicon", "style", "stylesheet", "session", "qmljsdebugger",
    // the X11 platform's own
    "display", "name", "visual", "geometry", "title", "icon",
};
constexpr std::array<const char*, 7> kToolkitFlags = {
    "reverse", "testability", "widgetcount", "qdevel", "qdebug",
    // the X11 platform's own
    "nograb", "dograb",
};
// Options that carry their value after "=" in the same word.
constexpr std::array<const char*, 3> kToolkitOptionsWithJoinedValue = {"style=", "stylesheet=", "qmljsdebugger="};

bool isOneOf(QByteArrayView name, const auto& list)
{
    return std::any_of(list.begin(), list.end(), [name](const char* option) { return name == option; });
}

} // namespace

SplitCommandLine splitToolkitOptions(const QList<QByteArray>& words)
{
    SplitCommandLine split;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QByteArray& word = words[i];
        if (word == "--") {
            split.own += words.mid(i);
            break;
        }
        // A lone "-" and an empty word carry no option name to look up, so they go on to Tevilo as
        // they are.
        if (word.size() < 2 || !word.startsWith('-')) {
            split.own.append(word);
            continue;
        }
        // Qt reads "--platform" as "-platform".
        const QByteArrayView name = QByteArrayView(word).sliced(word.startsWith("--") ? 2 : 1);
        // These match by prefix and take no second word: "-style=fusion" goes over alone, while
        // "-style fusion" reaches the last lookup and takes both words.
        const bool joined = std::any_of(kToolkitOptionsWithJoinedValue.begin(), kToolkitOptionsWithJoinedValue.end(),
                                        [name](const char* prefix) { return name.startsWith(prefix); });
        if (joined || isOneOf(name, kToolkitFlags)) {
            split.toolkit.append(word);
        } else if (isOneOf(name, kToolkitOptionsWithValue)) {
            // The dangling option goes into neither list; the words sorted before it stay.
            if (i + 1 == words.size()) {
                if (split.error.isEmpty())
                    split.error = "option " + word + " needs a value";
                break;
            }
            // The next word is the value whatever it looks like, even "--"; ++i keeps the loop
            // from sorting it again.
            split.toolkit.append(word);
            split.toolkit.append(words[++i]);
        } else {
            split.own.append(word);
        }
    }
    return split;
}

EntrypointArguments parseEntrypointArguments(const QList<QByteArray>& arguments)
{
    EntrypointArguments parsed;
    // Parsing goes on after a mistake, so a later --help is still recorded.
    const auto mistake = [&parsed](QByteArray what) {
        if (parsed.error.isEmpty())
            parsed.error = std::move(what);
    };
    bool optionsEnded = false;
    for (const QByteArray& word : arguments) {
        if (word.isEmpty())
            continue;
        // Decided before the options are compared, so after "--" a word such as "--help", or a
        // second "--", names a file.
        const bool isDocument = word == "-" || optionsEnded || !word.startsWith('-');
        if (isDocument) {
            // Standard input counts as a document too: "a.txt -" is a mistake, and a.txt stays the
            // one chosen.
            const QByteArray first = parsed.standardInput ? QByteArray("-") : parsed.file;
            if (!first.isEmpty())
                mistake("more than one document: " + first + " and " + word);
            else if (word == "-")
                parsed.standardInput = true;
            else
                parsed.file = word;
        } else if (word == "--") {
            optionsEnded = true;
        } else if (word == "--help" || word == "-h") {
            parsed.help = true;
        } else if (word == "--version") {
            parsed.version = true;
        } else {
            mistake("unknown option " + word);
        }
    }
    return parsed;
}

} // namespace tevilo::engine
