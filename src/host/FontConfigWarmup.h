#pragma once

#include <thread>

namespace tevilo::host {

// The first font the app registers makes Qt's font database read the
// system's font configuration (fontconfig: dozens of XML files and the font
// caches), some milliseconds on the way to the first frame. A warm-up made
// before the QApplication reads it on a thread of its own while the
// application connects to the display; wait() joins that thread before the
// window is made. Where fontconfig is not in the process (macOS) it does
// nothing.
class FontConfigWarmup
{
public:
    FontConfigWarmup();
    ~FontConfigWarmup();
    FontConfigWarmup(const FontConfigWarmup&) = delete;
    FontConfigWarmup& operator=(const FontConfigWarmup&) = delete;

    void wait();

private:
    std::thread _thread;
};

} // namespace tevilo::host
