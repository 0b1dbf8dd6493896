#include "WindowPixelsWarmup.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QLibrary>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cstdint>

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace tevilo::host {

namespace {

// Faults in the pages of [begin, end), a run at a time so that a stop is
// heeded within one run. Populating maps the pages writable without writing
// them; the read of each page after it also makes a virtual machine's own
// page tables follow, which populating alone leaves to the first write.
void faultIn(const uchar* begin, const uchar* end, const std::atomic<bool>& stop)
{
#if defined(Q_OS_LINUX)
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
#else
    const std::uintptr_t page = 4096;
#endif
    constexpr std::uintptr_t run = 64 * 1024;
    for (const uchar* at = begin; at < end && !stop.load(std::memory_order_relaxed);) {
        const uchar* runEnd = std::min(end, at + run);
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
        // madvise takes whole pages: the run is widened to them, which
        // populates (never writes) the image's neighbours in those pages.
        const std::uintptr_t from = std::uintptr_t(at) & ~(page - 1);
        const std::uintptr_t to = (std::uintptr_t(runEnd) + page - 1) & ~(page - 1);
        (void)madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#endif
        // Only the image's own bytes are read.
        for (const volatile uchar* p = at; p < runEnd; p += page)
            (void)*p;
        at = runEnd;
    }
}

// On X11 the backing store also has the server make a pixmap of the window's
// size, a request that waits in the connection's buffer until something
// needs an answer from the server. Sent now, the server makes it while the
// window's contents are built; left, the build's first question to the
// server waited for it.
void sendToWindowSystem()
{
#if QT_CONFIG(xcb)
    // The offscreen platform answers as X11 too, without a connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    // libxcb is in the process already, through the platform plug-in.
    using Flush = int (*)(void*);
    static const auto flush = reinterpret_cast<Flush>(QLibrary::resolve(QStringLiteral("xcb"), 1, "xcb_flush"));
    if (flush)
        flush(x11->connection());
#endif
}

} // namespace

WindowPixelsWarmup::~WindowPixelsWarmup()
{
    finish();
}

void WindowPixelsWarmup::start(QWidget* window)
{
    finish();
    QBackingStore* store = window ? window->backingStore() : nullptr;
    if (!store)
        return;
    // The same size the first paint would give it, so that the paint keeps
    // this memory rather than making new.
    if (store->size() != window->size())
        store->resize(window->size());
    sendToWindowSystem();
    QPaintDevice* device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return;
    const auto* image = static_cast<const QImage*>(device);
    const uchar* begin = image->constBits();
    if (!begin || image->sizeInBytes() <= 0)
        return;
    const uchar* end = begin + image->sizeInBytes();
    _stop = false;
    _thread = std::thread([this, begin, end] { faultIn(begin, end, _stop); });
}

void WindowPixelsWarmup::finish()
{
    _stop = true;
    if (_thread.joinable())
        _thread.join();
}

} // namespace tevilo::host
