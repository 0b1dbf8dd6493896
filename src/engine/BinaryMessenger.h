#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

namespace tevilo::engine {

// Named message channels between the app code and the native sides of its
// plug-ins. A message is delivered on a later turn of the event loop, never
// inside send(), and every message gets exactly one reply.
class BinaryMessenger : public QObject
{
    Q_OBJECT
public:
    using Reply = std::function<void(const QVariant& reply)>;
    using Handler = std::function<void(const QVariant& message, Reply reply)>;

    explicit BinaryMessenger(QObject* parent = nullptr);

    // Installs (or, with an empty handler, removes) the handler of a channel.
    void setMessageHandler(const QString& channel, Handler handler);

    // Sends a message; `reply` receives the handler's answer, or an invalid
    // QVariant when the channel has no handler.
    void send(const QString& channel, const QVariant& message, Reply reply);

private:
    QHash<QString, Handler> _handlers;
};

} // namespace tevilo::engine
