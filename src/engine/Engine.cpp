#include "Engine.h"

#include "LibraryFolders.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibrary>
#include <QPalette>
#include <QVBoxLayout>

#include <cstdio>
#include <utility>

namespace tevilo::engine {

Engine::Engine(QObject* parent, AppEntryPoints entry, QList<QByteArray> arguments)
    : QObject(parent)
    , _view(new QWidget)
    , _arguments(std::move(arguments))
    , _entry(entry)
{
    _view->setObjectName(QStringLiteral("EngineView"));
    // Until the app paints, the view shows black rather than a light frame.
    _view->setAutoFillBackground(true);
    QPalette pal = _view->palette();
    pal.setColor(QPalette::Window, Qt::black);
    _view->setPalette(pal);
    _view->installEventFilter(this);
}

Engine::~Engine()
{
    if (_view) {
        _view->removeEventFilter(this);
        // A view that nothing took in is still ours to free.
        if (!_view->parent())
            delete _view;
    }
}

void Engine::setRootWidget(QWidget* root)
{
    if (!_view || root == _root)
        return;
    auto* layout = qobject_cast<QVBoxLayout*>(_view->layout());
    if (!layout) {
        layout = new QVBoxLayout(_view);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    if (_root)
        _root->deleteLater();
    _root = root;
    layout->addWidget(root);
    root->show();
}

bool Engine::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _view && event->type() == QEvent::Show && !_ran)
        run();
    return QObject::eventFilter(watched, event);
}

void Engine::run()
{
    _ran = true;
    if (!_entry.valid()) {
        QString error;
        _entry = loadAppLibrary(appLibraryFolders(), &error);
        if (!_entry.valid()) {
            // Without its app code the program has nothing to show: it says
            // where it looked and ends with a failure status, rather than
            // leaving an empty window open.
            std::fprintf(stderr, "Tevilo: the app code library could not be loaded; %s\n", qPrintable(error));
            std::fflush(stderr);
            QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(1); },
                                      Qt::QueuedConnection);
            return;
        }
    }
    _entry.registerPlugins(this);
    _entry.main(this);
}

QStringList Engine::appLibraryFolders()
{
    return libraryFolders();
}

AppEntryPoints Engine::loadAppLibrary(const QStringList& folders, QString* error)
{
    // libApp.so.N beside the program, App inside a framework.
    AppEntryPoints entry;
    const bool loaded = loadFromLibraryFolders(
        folders, QStringLiteral("App"),
        [&entry](QLibrary& lib) {
            entry.registerPlugins = reinterpret_cast<void (*)(Engine*)>(lib.resolve("tevilo_app_register_plugins"));
            entry.main = reinterpret_cast<void (*)(Engine*)>(lib.resolve("tevilo_app_main"));
            return entry.valid();
        },
        QStringLiteral("has no app entry points"), QStringLiteral("no place to look for the app code library"), error);
    return loaded ? entry : AppEntryPoints{};
}

} // namespace tevilo::engine
