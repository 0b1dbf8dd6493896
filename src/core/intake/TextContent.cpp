/*
 * Reads a whole text file and then decodes it, handing `stop` to both steps.
 */
#include "intake/TextContent.h"

#include "intake/FileReading.h"
#include "intake/TextDecoder.h"

namespace tevilo {

QString _readTextContentInWorker(const QString& path, const StopFlag* stop)
{
    const QByteArray bytes = readFileBytes(path, stop);
    return decodeText(bytes, stop);
}

} // namespace tevilo
