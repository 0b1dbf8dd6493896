#pragma once

#include <cstdarg>
#include <cstdio>

namespace tevilo::bench {

// Prints one target's line, "[held] name: figure, reference, target" or
// "[MISSED] ...", and gives whether it held. bench/run.sh counts these lines
// for its summary, so every figure that has a target goes through here.
inline bool target(bool held, const char* name, const char* format, ...)
{
    std::printf("  [%s] %s: ", held ? "held" : "MISSED", name);
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::printf("\n");
    std::fflush(stdout);
    return held;
}

} // namespace tevilo::bench
