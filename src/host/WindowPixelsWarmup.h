#pragma once

#include <atomic>
#include <thread>

class QWidget;

namespace tevilo::host {

// A window's first frame is painted into pixel memory that nothing has
// touched yet: the backing store the window system shares with the program.
// Each of its pages costs a fault on first write, and for a window of
// 1100 x 760 the first frame spent most of its time on them (on a virtual
// machine, 12 ms of faults for a frame whose painting took 4). A warm-up
// started just before the window is shown sizes the backing store and has a
// thread fault its pages in while the window's contents are built; finish()
// stops the thread where it is and joins it, before anything paints, so the
// two threads never touch the memory at once. The pixels are not changed:
// the first frame paints all of them, as it would have anyway.
class WindowPixelsWarmup
{
public:
    WindowPixelsWarmup() = default;
    ~WindowPixelsWarmup();
    WindowPixelsWarmup(const WindowPixelsWarmup&) = delete;
    WindowPixelsWarmup& operator=(const WindowPixelsWarmup&) = delete;

    // Call with a top-level window whose native window exists and that is
    // not yet shown; does nothing where the backing store is not an image.
    void start(QWidget* window);
    // Stops and joins the thread. Call before the window can paint.
    void finish();

private:
    std::thread _thread;
    std::atomic<bool> _stop = false;
};

} // namespace tevilo::host
