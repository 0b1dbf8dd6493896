#pragma once

#include "Engine.h"
#include "PluginRegistrar.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>

namespace tevilo::engine {

// The engine's view controller: made with no settings, it creates the engine
// and its view; the app code runs when the view is first shown, so that the
// host has installed the view and registered its plug-ins by then.
class EngineViewController : public QObject, public PluginRegistry
{
    Q_OBJECT
public:
    EngineViewController();
    // With entry points already resolved (used where App is linked in).
    explicit EngineViewController(const AppEntryPoints& entry);
    ~EngineViewController() override;

    QWidget* view() const { return _view; }
    Engine* engine() const { return _engine.get(); }
    QSize preferredViewSize() const { return {800, 600}; }

    PluginRegistrar* registrarForPlugin(const QString& key) override;
    QStringList registeredPluginKeys() const;

    // Runs the app now if it has not run yet (the view's first show does it).
    void ensureRunning();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> _view;
    std::unique_ptr<Engine> _engine;
    AppEntryPoints _entry;
    std::map<QString, std::unique_ptr<PluginRegistrar>> _registrars;
    QStringList _order;
};

} // namespace tevilo::engine
