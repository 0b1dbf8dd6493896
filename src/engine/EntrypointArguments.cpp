#include "EntrypointArguments.h"

namespace tevilo::engine {

EntrypointArguments parseEntrypointArguments(const QStringList& arguments)
{
    EntrypointArguments parsed;
    bool optionsEnded = false;
    for (const QString& word : arguments) {
        const bool isOption = !optionsEnded && word.size() > 1 && word.startsWith(QLatin1Char('-'));
        if (!isOption) {
            if (parsed.file.isEmpty() && !word.isEmpty())
                parsed.file = word;
        } else if (word == QLatin1String("--")) {
            optionsEnded = true;
        } else if (word == QLatin1String("--help") || word == QLatin1String("-h")) {
            parsed.help = true;
        } else if (word == QLatin1String("--version")) {
            parsed.version = true;
        }
    }
    return parsed;
}

} // namespace tevilo::engine
