#pragma once

#include "BinaryMessenger.h"

#include <QString>
#include <QVariant>

#include <functional>

namespace tevilo::engine {

// The outcome of a method call over a channel.
struct MethodResult {
    enum class Kind { Success, Error, NotImplemented };
    Kind kind = Kind::NotImplemented;
    QVariant value;      // the result on success
    QString errorCode;   // on error
    QString errorMessage;

    static MethodResult success(QVariant v) { return {Kind::Success, std::move(v), {}, {}}; }
    static MethodResult error(QString code, QString message) { return {Kind::Error, {}, std::move(code), std::move(message)}; }
    static MethodResult notImplemented() { return {}; }
    bool ok() const { return kind == Kind::Success; }
};

// Method calls (a method name and arguments) over one named channel.
class MethodChannel
{
public:
    using ResultCallback = std::function<void(const MethodResult&)>;
    using CallHandler = std::function<void(const QString& method, const QVariant& arguments, ResultCallback result)>;

    MethodChannel(BinaryMessenger* messenger, QString name);

    void invokeMethod(const QString& method, const QVariant& arguments, ResultCallback callback) const;
    void setMethodCallHandler(CallHandler handler) const;

private:
    BinaryMessenger* _messenger;
    QString _name;
};

} // namespace tevilo::engine
