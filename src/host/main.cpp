// Tevilo's program entry. The command line is read first: --help and
// --version are answered, and a line that is not understood refused, without
// a window. Otherwise the application and its one window are made, and the
// event loop's status is the process's. Closing the window ends the loop, and
// so does SIGTERM.
#include "EntrypointArguments.h"
#include "MainAppWindow.h"
#include "StartUp.h"
#include "TerminationSignal.h"

#include <QApplication>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

constexpr const char* helpText =
    "Usage: Tevilo [FILE | -]\n"
    "Tevilo is a speed reader: it shows a text one word at a time at a fixed focus point.\n"
    "FILE, a TXT, MD, PDF or EPUB document, is imported on the start screen;\n"
    "- imports standard input as a text, as in: pdftotext book.pdf - | Tevilo -\n"
    "\n"
    "  -h, --help     print this text and exit\n"
    "      --version  print the version and exit\n";

// The words after the program's name, as the system passed them.
QList<QByteArray> wordsAfterName(int argc, char** argv)
{
    QList<QByteArray> words;
    for (int i = 1; i < argc; ++i)
        words.append(QByteArray(argv[i]));
    return words;
}

// A command line that was not understood: what is wrong with it in one line
// and where the usage is, on standard error, and status 2.
int refuse(const QByteArray& mistake)
{
    std::fprintf(stderr, "Tevilo: %s\nTry 'Tevilo --help' for more information.\n", mistake.constData());
    return 2;
}

// Qt's messages while the application object connects to the display. A
// platform that cannot connect ends the program with qFatal, which would
// abort it after a page of advice about plug-ins; the program ends with one
// line and status 1 instead. What the platforms said on the way (one tried
// before the one that connected) is passed on once the application stands.
class PlatformStart
{
public:
    PlatformStart()
    {
        current = this;
        _previous = qInstallMessageHandler(&PlatformStart::take);
    }
    ~PlatformStart() { release(); }
    PlatformStart(const PlatformStart&) = delete;
    PlatformStart& operator=(const PlatformStart&) = delete;

    void release()
    {
        if (current != this)
            return;
        current = nullptr;
        qInstallMessageHandler(_previous);
        for (const Message& m : std::as_const(_said))
            qt_message_output(m.type, QMessageLogContext(nullptr, 0, nullptr, m.category.constData()), m.text);
        _said.clear();
    }

private:
    struct Message {
        QtMsgType type;
        QByteArray category;
        QString text;
    };

    static void take(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type != QtFatalMsg) {
            current->_said.append({type, QByteArray(context.category), text});
            return;
        }
        // The platforms that were tried, as Qt named them.
        static const QRegularExpression named(QStringLiteral("platform plugin \"([^\"]+)\""));
        QStringList tried;
        for (const Message& m : std::as_const(current->_said)) {
            const QRegularExpressionMatch match = named.match(m.text);
            if (match.hasMatch() && !tried.contains(match.captured(1)))
                tried.append(match.captured(1));
        }
        const QByteArray platforms =
            tried.isEmpty() ? QByteArray() : " on the Qt platform " + tried.join(QStringLiteral(", ")).toLocal8Bit();
        std::fprintf(stderr, "Tevilo: no display could be opened%s\n", platforms.constData());
        std::fflush(stderr);
        std::_Exit(1);
    }

    static inline PlatformStart* current = nullptr;
    QtMessageHandler _previous = nullptr;
    QList<Message> _said;
};

} // namespace

int main(int argc, char** argv)
{
    using namespace tevilo::engine;
    const SplitCommandLine words = splitToolkitOptions(wordsAfterName(argc, argv));
    const EntrypointArguments arguments = parseEntrypointArguments(words.own);
    if (arguments.help || arguments.version) {
        std::fputs(arguments.help ? helpText : "Tevilo " TEVILO_VERSION "\n", stdout);
        return 0;
    }
    if (!words.error.isEmpty())
        return refuse(words.error);
    if (!arguments.error.isEmpty())
        return refuse(arguments.error);
    // Nothing was piped in: reading the terminal would wait for a text that
    // no one means to type.
    if (arguments.standardInput && ::isatty(STDIN_FILENO))
        return refuse("standard input is a terminal; pipe a text into it, as in: pdftotext book.pdf - | Tevilo -");

    QApplication::setApplicationName(QStringLiteral("Tevilo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tevilo"));
    // The desktop entry's name, which Wayland compositors take as the app id
    // to find the window's icon and name.
    QApplication::setDesktopFileName(QStringLiteral(TEVILO_APP_ID));
    // The application is given Qt's options alone, never a document's name,
    // which it might take for one of its own. They live as long as it does.
    QList<QByteArray> toolkitWords = words.toolkit;
    std::vector<char*> toolkitArgv{argv[0]};
    for (QByteArray& word : toolkitWords)
        toolkitArgv.push_back(word.data());
    toolkitArgv.push_back(nullptr);
    int toolkitArgc = int(toolkitArgv.size()) - 1;
    PlatformStart platformStart;
    QApplication app(toolkitArgc, toolkitArgv.data());
    platformStart.release();
    // What it left is an option of another platform than the one in use.
    if (toolkitArgc > 1)
        return refuse("unknown option " + QByteArray(toolkitArgv[1]));
    tevilo::host::prepareForWindow();

    // Tevilo's words go to the app as they came.
    tevilo::host::MainAppWindow window(words.own);
    // A session's end closes the window, as the user would, and ends the
    // event loop even with the open dialog running a loop of its own.
    tevilo::host::TerminationSignal termination;
    QObject::connect(&termination, &tevilo::host::TerminationSignal::received, &window, [&window] {
        window.close();
        QCoreApplication::quit();
    });
    window.show();
    return app.exec();
}
