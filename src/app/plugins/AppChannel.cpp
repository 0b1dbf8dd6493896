/*
 * Opens a named channel on a messenger and sends method calls over it, tying each reply to the
 * life of a context object.
 */
#include "plugins/AppChannel.h"

#include <stdexcept>

namespace tevilo {

void AppChannel::install(engine::BinaryMessenger* messenger)
{
    _messenger = messenger;
    if (!messenger)
        throw std::runtime_error("no engine is running to carry the channel " + _name.toStdString());
}

void AppChannel::invoke(const QString& method, const QVariant& arguments, QObject* context,
                        std::function<void(const engine::MethodResult&)> callback) const
{
    // A closed channel answers at once, before invoke returns.
    if (!_messenger) {
        callback(engine::MethodResult::notImplemented());
        return;
    }
    QPointer<QObject> guard(context);
    engine::MethodChannel(_messenger, _name)
        .invokeMethod(method, arguments, [guard, callback = std::move(callback)](const engine::MethodResult& r) {
            // The guard turns null when the context is destroyed, so a late reply is dropped.
            if (guard)
                callback(r);
        });
}

} // namespace tevilo
