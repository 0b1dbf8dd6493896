#pragma once

#include <thread>

namespace tevilo::host {

// The first font the app asks for makes Qt read the system's fonts: first
// fontconfig's configuration (dozens of XML files and the font caches), then
// Qt's own font database, built from every font that fontconfig lists. Both
// cost milliseconds on the way to the first frame, and a bare window, which
// draws no text, pays neither. A warm-up made before the QApplication reads
// the configuration on a thread of its own while the application connects to
// the display; once the application exists, readFontDatabase() has a thread
// build Qt's database (its functions are thread-safe) while the window is
// made. wait() joins whichever thread runs, and must be called before the
// application goes. Where fontconfig is not in the process (macOS) the first
// step does nothing.
class FontConfigWarmup
{
public:
    FontConfigWarmup();
    ~FontConfigWarmup();
    FontConfigWarmup(const FontConfigWarmup&) = delete;
    FontConfigWarmup& operator=(const FontConfigWarmup&) = delete;

    // Waits for the configuration, then builds Qt's font database on a
    // thread. Call it once the QApplication exists.
    void readFontDatabase();
    void wait();

private:
    std::thread _thread;
};

} // namespace tevilo::host
