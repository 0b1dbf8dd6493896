#include "Engine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QVBoxLayout>

namespace tevilo::engine {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine(QWidget* view, QObject* parent)
    : QObject(parent)
    , _view(view)
{
    g_current = this;
}

Engine::~Engine()
{
    if (g_current == this)
        g_current = nullptr;
}

Engine* Engine::current()
{
    return g_current;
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

QStringList Engine::appLibraryCandidates()
{
    const QDir bin(QCoreApplication::applicationDirPath());
    return {
        QDir::cleanPath(bin.filePath(QStringLiteral("../lib/libApp.so"))),
        QDir::cleanPath(bin.filePath(QStringLiteral(TEVILO_INSTALLED_APP_LIBRARY))),
        QDir::cleanPath(bin.filePath(QStringLiteral("libApp.so"))),
        QDir::cleanPath(bin.filePath(QStringLiteral("../Frameworks/App.framework/App"))),
    };
}

AppEntryPoints Engine::loadAppLibrary(QString* error)
{
    return loadAppLibrary(appLibraryCandidates(), error);
}

AppEntryPoints Engine::loadAppLibrary(const QStringList& candidates, QString* error)
{
    QStringList failures;
    for (const QString& path : candidates) {
        if (!QFileInfo::exists(path)) {
            failures.append(QStringLiteral("  %1: no such file").arg(path));
            continue;
        }
        QLibrary lib(path);
        if (!lib.load()) {
            failures.append(QStringLiteral("  %1: %2").arg(path, lib.errorString()));
            continue;
        }
        AppEntryPoints entry;
        entry.registerPlugins = reinterpret_cast<void (*)()>(lib.resolve("tevilo_app_register_plugins"));
        entry.main = reinterpret_cast<void (*)()>(lib.resolve("tevilo_app_main"));
        if (entry.valid())
            return entry;
        failures.append(QStringLiteral("  %1: has no app entry points").arg(path));
    }
    if (error) {
        *error = candidates.isEmpty() ? QStringLiteral("no place to look for the app code library")
                                      : QStringLiteral("looked in:\n") + failures.join(QLatin1Char('\n'));
    }
    return {};
}

bool Engine::runApp()
{
    const AppEntryPoints entry = loadAppLibrary(&_loadError);
    if (!entry.valid())
        return false;
    runApp(entry);
    return true;
}

void Engine::runApp(const AppEntryPoints& entry)
{
    if (_ran)
        return;
    _ran = true;
    entry.registerPlugins();
    entry.main();
}

} // namespace tevilo::engine
