#include "RunApp.h"

#include "Engine.h"

#include <QWidget>

namespace tevilo {

void runApp(QWidget* root)
{
    if (auto* engine = engine::Engine::current()) {
        engine->setRootWidget(root);
        return;
    }
    root->resize(1100, 760);
    root->show();
}

} // namespace tevilo
