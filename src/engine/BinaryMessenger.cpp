/*
 * Keeps one handler per channel and delivers each message from a zero-delay timer, looking the
 * handler up only then, so one installed or removed after send() still counts.
 */
#include "BinaryMessenger.h"

#include <QPointer>
#include <QTimer>

#include <memory>

namespace tevilo::engine {

BinaryMessenger::BinaryMessenger(QObject* parent)
    : QObject(parent)
{
}

void BinaryMessenger::setMessageHandler(const QString& channel, Handler handler)
{
    if (handler)
        _handlers.insert(channel, std::move(handler));
    else
        _handlers.remove(channel);
}

void BinaryMessenger::send(const QString& channel, const QVariant& message, Reply reply)
{
    QPointer<BinaryMessenger> self(this);
    QTimer::singleShot(0, this, [self, channel, message, reply = std::move(reply)] {
        if (!self)
            return;
        // A handler may answer late or forget to; the reply is used once.
        auto once = std::make_shared<Reply>(reply);
        const Reply answer = [once](const QVariant& value) {
            if (*once) {
                // The slot shared by all copies of the answer is emptied before the call, so
                // answering again, even from inside the reply, does nothing.
                Reply r = std::move(*once);
                *once = nullptr;
                r(value);
            }
        };
        const auto it = self->_handlers.constFind(channel);
        if (it == self->_handlers.constEnd()) {
            answer(QVariant());
            return;
        }
        // A copy, because the handler may replace or remove itself in the table while it runs.
        const Handler handler = it.value();
        handler(message, answer);
    });
}

} // namespace tevilo::engine
