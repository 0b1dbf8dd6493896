#include "TeviloApp.h"

#include "components/NoticeHost.h"
#include "Navigator.h"
#include "screens/home/HomeScreen.h"
#include "theme/Theme.h"

#include <QApplication>
#include <QLocale>

namespace tevilo {

TeviloApp::TeviloApp(QWidget* parent)
    : QWidget(parent)
{
    const Theme& theme = Theme::instance();
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        theme.applyTo(*app);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    setWindowTitle(theme.title());
    setPalette(theme.palette());
    // The theme's font too: this widget was made with the system's, and the
    // view it is put in holds the system's, which the whole start screen
    // would take, load the engines of and be laid out in, and lay itself out
    // again once the theme's came down.
    setFont(theme.text(TextRole::BodyMedium).font());
    setAutoFillBackground(true);

    _navigator = new Navigator(this);
    _home = new HomeScreen;
    _navigator->setRoot(_home);
    _notices = new NoticeHost(this);
}

void TeviloApp::openFile(const QString& path)
{
    _home->openFile(path);
}

void TeviloApp::openStandardInput()
{
    _home->importStandardInput();
}

void TeviloApp::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    _navigator->setGeometry(rect());
}

} // namespace tevilo
