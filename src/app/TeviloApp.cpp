#include "TeviloApp.h"

namespace tevilo {

TeviloApp::TeviloApp(QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Tevilo"));
}

} // namespace tevilo
