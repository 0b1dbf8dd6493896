#include "intake/TextContent.h"

#include "intake/FileReading.h"
#include "intake/FutureResult.h"
#include "intake/Utf8Decoder.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

namespace tevilo {

QFuture<QString> _readTextContent(const PickedFile& file)
{
    auto promise = std::make_shared<QPromise<QString>>();
    QFuture<QString> text = promise->future();
    promise->start();
    // The bytes come back to the UI thread through a watcher: a continuation
    // bound to an object would trip over that object once the application
    // is gone, and the watcher simply goes with it (the promise, dropped
    // unfinished, then cancels the text).
    auto* watcher = new QFutureWatcher<QByteArray>(QCoreApplication::instance());
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, promise] {
        watcher->deleteLater();
        QByteArray bytes;
        try {
            bytes = takeResult(watcher->future());
        } catch (...) {
            promise->setException(std::current_exception());
            promise->finish();
            return;
        }
        if (bytes.size() <= kDecodeOnCallerLimit) {
            promise->addResult(decodeUtf8(bytes));
            promise->finish();
            return;
        }
        // A second watcher rather than a continuation: Qt 6.4 can run a
        // continuation twice when it is attached to a running future.
        auto* decoding = new QFutureWatcher<QString>(QCoreApplication::instance());
        QObject::connect(decoding, &QFutureWatcherBase::finished, decoding, [decoding, promise] {
            decoding->deleteLater();
            settle(*promise, decoding->future());
        });
        decoding->setFuture(QtConcurrent::run([](const QByteArray& b) { return decodeUtf8(b); }, std::move(bytes)));
    });
    watcher->setFuture(_readFileBytes(file));
    return text;
}

} // namespace tevilo
