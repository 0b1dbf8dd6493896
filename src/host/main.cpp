// The program entry: the argument count and vector go to the application
// framework unchanged, and its status is the process's. --help and --version
// are answered first, without a window.
#include "AppDelegate.h"
#include "ApplicationMain.h"
#include "EngineViewController.h"
#include "EntrypointArguments.h"
#include "MainAppWindow.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>

#include <cstdio>

namespace {

constexpr const char* helpText =
    "Usage: Tevilo [FILE]\n"
    "Tevilo is a speed reader: it shows a text one word at a time at a fixed focus point.\n"
    "FILE, a TXT, MD, PDF or EPUB document, is imported on the start screen.\n"
    "\n"
    "  -h, --help     print this text and exit\n"
    "      --version  print the version and exit\n";

// The window's icon in the sizes the desktop asks for; the same pictures are
// installed into the icon theme.
QIcon teviloIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/tevilo-%1.png").arg(size), QSize(size, size));
    return icon;
}

// The main interface: the delegate, and a window of a comfortable reading
// size centred on the primary screen.
tevilo::host::MainInterface mainInterface()
{
    return {
        [] { return std::make_unique<tevilo::host::AppDelegate>(); },
        [] {
            QRect frame(0, 0, 1100, 760);
            if (const QScreen* screen = QGuiApplication::primaryScreen()) {
                const QRect avail = screen->availableGeometry();
                frame.setSize(frame.size().boundedTo(avail.size()));
                frame.moveCenter(avail.center());
            }
            auto* window = new tevilo::host::MainAppWindow(frame);
            window->setWindowTitle(QStringLiteral("Tevilo"));
            QApplication::setWindowIcon(teviloIcon());
            window->setMinimumSize(360, 480);
            return static_cast<tevilo::host::HostWindow*>(window);
        },
    };
}

} // namespace

int main(int argc, char** argv)
{
    QStringList words;
    for (int i = 1; i < argc; ++i)
        words.append(QString::fromLocal8Bit(argv[i]));
    const tevilo::engine::EntrypointArguments arguments = tevilo::engine::parseEntrypointArguments(words);
    if (arguments.help || arguments.version) {
        std::fputs(arguments.help ? helpText : "Tevilo " TEVILO_VERSION "\n", stdout);
        return 0;
    }
    return tevilo::host::applicationMain(argc, argv, mainInterface());
}
