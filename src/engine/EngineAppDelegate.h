#pragma once

namespace tevilo::engine {

// The application delegate that the engine provides for its host programs;
// a host derives from it and answers the framework's questions.
class EngineAppDelegate
{
public:
    virtual ~EngineAppDelegate() = default;
    virtual bool applicationShouldTerminateAfterLastWindowClosed() const { return false; }
    virtual bool applicationSupportsSecureRestorableState() const { return false; }
};

} // namespace tevilo::engine
