#pragma once

#include <QByteArray>
#include <QList>
#include <QMainWindow>
#include <QMargins>
#include <QSize>

namespace tevilo::engine {
class Engine;
}

namespace tevilo::host {

// Tevilo's one window: a comfortable reading size that fits the primary
// screen's work area with its frame, showing the UI engine's view, with the
// native sides of both plug-ins registered on the engine's channels. Closing
// it ends the program. Its keys are the desktop's: Ctrl+Q and Ctrl+W close
// it, F11 enters and leaves full screen.
//
// It is given a size, never a place: the window manager places it, as it
// places any new window (a second Tevilo does not land on the first), and a
// Wayland client cannot place itself anyway.
class MainAppWindow : public QMainWindow
{
    Q_OBJECT
public:
    // `arguments` are the program's words after its name, as the system
    // passed them; the window's engine hands them to the app.
    explicit MainAppWindow(QList<QByteArray> arguments = {}, QWidget* parent = nullptr);

    engine::Engine* engine() const { return _engine; }

    static constexpr QSize readingSize{1100, 760};
    static constexpr QSize smallestSize{360, 480};
    // The room the window's frame takes, in logical pixels, before the window
    // manager has told: a title bar and thin borders, as desktops draw them
    // (at any scale: scaled title bars are as tall in logical pixels).
    static constexpr QMargins frameAllowance{8, 48, 8, 8};
    // A Wayland client is told nothing of the desktop's panels: the screen's
    // available area is the whole output there. Room for one panel, as tall
    // as desktops make them, is kept then, beside the frame's (which there
    // is Qt's own title bar).
    static constexpr int panelAllowance = 48;
    // The size of the window's inside on a work area of `available`: the
    // reading size, less what would take the frame (and, when the panels are
    // not known, a panel) past the work area, and never below the smallest
    // size.
    static QSize firstSize(QSize available, bool panelsUnknown = false);

private:
    engine::Engine* _engine;
};

} // namespace tevilo::host
