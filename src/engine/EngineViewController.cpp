#include "EngineViewController.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPalette>
#include <cstdio>

namespace tevilo::engine {

EngineViewController::EngineViewController()
    : EngineViewController(AppEntryPoints{})
{
}

EngineViewController::EngineViewController(const AppEntryPoints& entry)
    : _view(new QWidget)
    , _engine(std::make_unique<Engine>(_view))
    , _entry(entry)
{
    _view->setObjectName(QStringLiteral("EngineView"));
    // Until the app paints, the view shows black rather than a light frame.
    _view->setAutoFillBackground(true);
    QPalette pal = _view->palette();
    pal.setColor(QPalette::Window, Qt::black);
    _view->setPalette(pal);
    _view->resize(preferredViewSize());
    _view->installEventFilter(this);
}

EngineViewController::~EngineViewController()
{
    if (_view) {
        _view->removeEventFilter(this);
        // A view that no window took over is still ours to free.
        if (!_view->parent())
            delete _view;
    }
}

PluginRegistrar* EngineViewController::registrarForPlugin(const QString& key)
{
    auto& slot = _registrars[key];
    if (!slot) {
        slot = std::make_unique<PluginRegistrar>(key, _engine->messenger());
        _order.append(key);
    }
    return slot.get();
}

QStringList EngineViewController::registeredPluginKeys() const
{
    return _order;
}

void EngineViewController::ensureRunning()
{
    if (_engine->hasRun())
        return;
    if (_entry.valid()) {
        _engine->runApp(_entry);
    } else if (!_engine->runApp()) {
        // Without its app code the program has nothing to show: it says
        // where it looked and ends with a failure status, rather than
        // leaving an empty window open.
        std::fprintf(stderr, "Tevilo: the app code library could not be loaded; %s\n",
                     qPrintable(_engine->loadError()));
        std::fflush(stderr);
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    }
}

bool EngineViewController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _view && event->type() == QEvent::Show)
        ensureRunning();
    return QObject::eventFilter(watched, event);
}

} // namespace tevilo::engine
