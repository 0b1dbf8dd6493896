#pragma once

#include "HostWindow.h"

#include <memory>

namespace tevilo::engine {
class EngineViewController;
}

namespace tevilo::host {

class MainAppWindow : public HostWindow
{
    Q_OBJECT
public:
    using HostWindow::HostWindow;
    ~MainAppWindow() override;

    void awakeFromNib() override;
    engine::EngineViewController* engineController() const { return _controller.get(); }

private:
    std::unique_ptr<engine::EngineViewController> _controller;
};

} // namespace tevilo::host
