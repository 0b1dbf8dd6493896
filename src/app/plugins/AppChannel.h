#pragma once

#include "MethodChannel.h"

#include <QPointer>
#include <QString>

namespace tevilo {

// The app side's end of one plug-in channel. It is opened on the engine's
// messenger when the plug-in installs, and it never outlives that messenger:
// once the engine is gone, calls report that the service is unavailable
// instead of reaching freed memory.
class AppChannel
{
public:
    explicit AppChannel(QString name) : _name(std::move(name)) {}

    // Opens the channel on `messenger`; throws when there is none, and then
    // leaves the channel closed.
    void install(engine::BinaryMessenger* messenger);

    // Calls `method`; `callback` gets the result, or a not-implemented
    // result when the channel is closed. Nothing is called once `context`
    // is gone.
    void invoke(const QString& method, const QVariant& arguments, QObject* context,
                std::function<void(const engine::MethodResult&)> callback) const;

private:
    QString _name;
    QPointer<engine::BinaryMessenger> _messenger;
};

} // namespace tevilo
