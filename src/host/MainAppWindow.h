#pragma once

#include <QByteArray>
#include <QList>
#include <QMainWindow>

namespace tevilo::engine {
class Engine;
}

namespace tevilo::host {

// Tevilo's one window: a comfortable reading size centred on the primary
// screen, showing the UI engine's view, with the native sides of both
// plug-ins registered on the engine's channels. Closing it ends the program.
// Its keys are the desktop's: Ctrl+Q and Ctrl+W close it, F11 enters and
// leaves full screen.
class MainAppWindow : public QMainWindow
{
    Q_OBJECT
public:
    // `arguments` are the program's words after its name, as the system
    // passed them; the window's engine hands them to the app.
    explicit MainAppWindow(QList<QByteArray> arguments = {}, QWidget* parent = nullptr);

    engine::Engine* engine() const { return _engine; }

private:
    engine::Engine* _engine;
};

} // namespace tevilo::host
