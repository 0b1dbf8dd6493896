#include "MethodChannel.h"

#include <QVariantMap>

namespace tevilo::engine {

QVariant MethodResult::encode() const
{
    QVariantMap map;
    switch (kind) {
    case Kind::Success:
        map.insert(QStringLiteral("ok"), value);
        break;
    case Kind::Error:
        map.insert(QStringLiteral("error"), errorCode);
        map.insert(QStringLiteral("message"), errorMessage);
        break;
    case Kind::NotImplemented:
        break;
    }
    return map;
}

MethodResult MethodResult::decode(const QVariant& reply)
{
    const QVariantMap map = reply.toMap();
    if (map.contains(QStringLiteral("ok")))
        return success(map.value(QStringLiteral("ok")));
    if (map.contains(QStringLiteral("error")))
        return error(map.value(QStringLiteral("error")).toString(), map.value(QStringLiteral("message")).toString());
    return notImplemented();
}

MethodChannel::MethodChannel(BinaryMessenger* messenger, QString name)
    : _messenger(messenger)
    , _name(std::move(name))
{
}

void MethodChannel::invokeMethod(const QString& method, const QVariant& arguments, ResultCallback callback) const
{
    QVariantMap call;
    call.insert(QStringLiteral("method"), method);
    call.insert(QStringLiteral("args"), arguments);
    _messenger->send(_name, call, [callback = std::move(callback)](const QVariant& reply) {
        if (callback)
            callback(MethodResult::decode(reply));
    });
}

void MethodChannel::setMethodCallHandler(CallHandler handler) const
{
    if (!handler) {
        _messenger->setMessageHandler(_name, {});
        return;
    }
    _messenger->setMessageHandler(_name, [handler = std::move(handler)](const QVariant& message, BinaryMessenger::Reply reply) {
        const QVariantMap call = message.toMap();
        handler(call.value(QStringLiteral("method")).toString(), call.value(QStringLiteral("args")),
                [reply = std::move(reply)](const MethodResult& r) { reply(r.encode()); });
    });
}

} // namespace tevilo::engine
