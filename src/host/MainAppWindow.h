#pragma once

#include "WindowPixelsWarmup.h"

#include <QMainWindow>

namespace tevilo::engine {
class Engine;
}

namespace tevilo::host {

// Tevilo's one window: a comfortable reading size centred on the primary
// screen, showing the UI engine's view, with the native sides of both
// plug-ins registered on the engine's channels. Closing it ends the program.
class MainAppWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainAppWindow(QWidget* parent = nullptr);

    engine::Engine* engine() const { return _engine; }

    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    engine::Engine* _engine;
    WindowPixelsWarmup _pixels;
    bool _shown = false;
};

} // namespace tevilo::host
