#include "TextContent.h"

#include "FileReading.h"
#include "Utf8Decoder.h"

#include <QCoreApplication>
#include <QtConcurrent/QtConcurrentRun>

namespace tevilo {

QFuture<QString> _readTextContent(const PickedFile& file)
{
    return _readFileBytes(file)
        .then(QCoreApplication::instance(), [](const QByteArray& bytes) -> QFuture<QString> {
            if (bytes.size() <= kDecodeOnCallerLimit)
                return QtFuture::makeReadyFuture(decodeUtf8(bytes));
            return QtConcurrent::run(_decodeTextInWorker, bytes);
        })
        .unwrap();
}

QString _decodeTextInWorker(const QByteArray& bytes)
{
    return decodeUtf8(bytes);
}

} // namespace tevilo
