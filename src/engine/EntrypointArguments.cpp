#include "EntrypointArguments.h"

namespace tevilo::engine {

EntrypointArguments parseEntrypointArguments(const QList<QByteArray>& arguments)
{
    EntrypointArguments parsed;
    bool optionsEnded = false;
    for (const QByteArray& word : arguments) {
        const bool isOption = !optionsEnded && word.size() > 1 && word.startsWith('-');
        if (!isOption) {
            if (parsed.file.isEmpty() && !word.isEmpty())
                parsed.file = word;
        } else if (word == "--") {
            optionsEnded = true;
        } else if (word == "--help" || word == "-h") {
            parsed.help = true;
        } else if (word == "--version") {
            parsed.version = true;
        }
    }
    return parsed;
}

} // namespace tevilo::engine
