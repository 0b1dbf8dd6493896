#pragma once

#include <cstdarg>
#include <cstdio>

namespace tevilo::bench {

// Prints one target's line, "[held] name: figure, reference, target" or
// "[MISSED] ...", and gives whether it held. bench/run.sh counts these lines
// for its summary, so every figure that has a target goes through here.
inline bool vtarget(bool held, const char* name, const char* format, va_list args)
{
    std::printf("  [%s] %s: ", held ? "held" : "MISSED", name);
    std::vprintf(format, args);
    std::printf("\n");
    std::fflush(stdout);
    return held;
}

inline bool target(bool held, const char* name, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    vtarget(held, name, format, args);
    va_end(args);
    return held;
}

// A program's targets: each one printed as it is checked, and the exit status
// they make together, 0 when all held and 2 when one was missed (the scripts
// tell a named miss from a program that could not run by that).
class Targets
{
public:
    bool operator()(bool held, const char* name, const char* format, ...)
    {
        va_list args;
        va_start(args, format);
        vtarget(held, name, format, args);
        va_end(args);
        _allHeld = _allHeld && held;
        return held;
    }

    bool allHeld() const { return _allHeld; }
    int exitCode() const { return _allHeld ? 0 : 2; }

private:
    bool _allHeld = true;
};

} // namespace tevilo::bench
