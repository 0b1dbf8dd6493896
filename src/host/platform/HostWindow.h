#pragma once

#include <QMainWindow>
#include <QRect>

namespace tevilo::engine {
class EngineViewController;
}

namespace tevilo::host {

// The window of the host's windowing layer: it is loaded from the main
// interface definition with a frame, finishes loading in awakeFromNib, and
// takes a view controller whose view becomes its content.
class HostWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit HostWindow(const QRect& contentRect);

    QRect frame() const { return geometry(); }
    void setFrame(const QRect& frame, bool display);
    // The controller's view becomes the content; like the platform's own
    // windows, the window then takes the view's preferred size.
    void setContentViewController(engine::EngineViewController* controller);
    engine::EngineViewController* contentViewController() const { return _controller; }

    virtual void awakeFromNib() {}

private:
    engine::EngineViewController* _controller = nullptr;
};

} // namespace tevilo::host
