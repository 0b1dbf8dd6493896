#include "intake/TextContent.h"

#include "intake/FileReading.h"
#include "intake/Utf8Decoder.h"

namespace tevilo {

QString _readTextContentInWorker(const QString& path, const StopFlag* stop)
{
    const QByteArray bytes = readFileBytes(path, stop);
    return decodeUtf8(bytes, stop);
}

} // namespace tevilo
