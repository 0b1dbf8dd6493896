/*
 * Carries method calls over a BinaryMessenger by packing the call and its result into QVariants on
 * one side and unpacking them on the other.
 */
#include "MethodChannel.h"

namespace tevilo::engine {
namespace {
// A call as it travels over the messenger.
struct MethodCall {
    QString method;
    QVariant arguments;
};
} // namespace
} // namespace tevilo::engine

// The macro must stand at global scope and before the first fromValue or value on these types,
// hence the namespace closed and reopened around it.
Q_DECLARE_METATYPE(tevilo::engine::MethodCall)
Q_DECLARE_METATYPE(tevilo::engine::MethodResult)

namespace tevilo::engine {

MethodChannel::MethodChannel(BinaryMessenger* messenger, QString name)
    : _messenger(messenger)
    , _name(std::move(name))
{
}

void MethodChannel::invokeMethod(const QString& method, const QVariant& arguments, ResultCallback callback) const
{
    _messenger->send(_name, QVariant::fromValue(MethodCall{method, arguments}),
                     [callback = std::move(callback)](const QVariant& reply) {
                         // A channel without a handler answers with nothing.
                         if (callback)
                             callback(reply.canConvert<MethodResult>() ? reply.value<MethodResult>()
                                                                       : MethodResult::notImplemented());
                     });
}

void MethodChannel::setMethodCallHandler(CallHandler handler) const
{
    // Wrapped like any other, an empty handler would throw std::bad_function_call when a call came
    // in.
    if (!handler) {
        _messenger->setMessageHandler(_name, {});
        return;
    }
    // The closure owns the handler and holds no pointer to this channel, so the channel object may
    // go once the handler is set.
    _messenger->setMessageHandler(_name, [handler = std::move(handler)](const QVariant& message, BinaryMessenger::Reply reply) {
        const auto call = message.value<MethodCall>();
        handler(call.method, call.arguments,
                [reply = std::move(reply)](const MethodResult& r) { reply(QVariant::fromValue(r)); });
    });
}

} // namespace tevilo::engine
