// Tevilo's program entry. --help and --version are answered first, without a
// window; otherwise the application and its one window are made, and the
// event loop's status is the process's. Closing the window ends the loop.
#include "EntrypointArguments.h"
#include "MainAppWindow.h"
#include "StartUp.h"

#include <QApplication>

#include <cstdio>

namespace {

constexpr const char* helpText =
    "Usage: Tevilo [FILE]\n"
    "Tevilo is a speed reader: it shows a text one word at a time at a fixed focus point.\n"
    "FILE, a TXT, MD, PDF or EPUB document, is imported on the start screen.\n"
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

} // namespace

int main(int argc, char** argv)
{
    const tevilo::engine::EntrypointArguments arguments
        = tevilo::engine::parseEntrypointArguments(wordsAfterName(argc, argv));
    if (arguments.help || arguments.version) {
        std::fputs(arguments.help ? helpText : "Tevilo " TEVILO_VERSION "\n", stdout);
        return 0;
    }

    QApplication::setApplicationName(QStringLiteral("Tevilo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tevilo"));
    // The desktop entry's name, which Wayland compositors take as the app id
    // to find the window's icon and name.
    QApplication::setDesktopFileName(QStringLiteral(TEVILO_APP_ID));
    QApplication app(argc, argv);
    tevilo::host::prepareForWindow();

    // The application has taken its own options (such as -platform) out of
    // argv; the rest go to the app as they came.
    tevilo::host::MainAppWindow window(wordsAfterName(argc, argv));
    window.show();
    return app.exec();
}
