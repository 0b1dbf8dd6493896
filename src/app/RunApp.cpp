/*
 * Gives the root widget to the engine or, without one, sizes and shows it here.
 */
#include "RunApp.h"

#include "Engine.h"

#include <QWidget>

namespace tevilo {

void runApp(engine::Engine* engine, QWidget* root)
{
    if (engine) {
        engine->setRootWidget(root);
        return;
    }
    root->resize(1100, 760);
    root->show();
}

} // namespace tevilo
