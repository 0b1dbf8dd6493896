#pragma once

#include "BinaryMessenger.h"

#include <QString>

namespace tevilo::engine {

// What a native plug-in gets at registration: the messenger through which it
// opens its channels to the app code.
class PluginRegistrar
{
public:
    PluginRegistrar(QString key, BinaryMessenger* messenger)
        : _key(std::move(key)), _messenger(messenger) {}
    const QString& key() const { return _key; }
    BinaryMessenger* messenger() const { return _messenger; }

private:
    QString _key;
    BinaryMessenger* _messenger;
};

// Hands out one registrar per plug-in, keyed by the plug-in's class name.
class PluginRegistry
{
public:
    virtual ~PluginRegistry() = default;
    virtual PluginRegistrar* registrarForPlugin(const QString& key) = 0;
};

} // namespace tevilo::engine
