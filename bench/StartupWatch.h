#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLibrary>
#include <QObject>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <cstring>
#include <ctime>

namespace tevilo::bench {

inline double nowRealtime()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// The moment the caller exec'd us (TEVILO_EXEC_AT, seconds since the epoch),
// or now when it is not given.
inline double execAt()
{
    if (const char* at = std::getenv("TEVILO_EXEC_AT"); at && *at)
        return std::strtod(at, nullptr);
    return nowRealtime();
}

inline long residentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Notes when a window was first exposed (the X server mapped it) and when the
// first frame that painted the watched widget was done. A frame is the
// delivery of an Expose to a window or of an UpdateRequest to a top-level
// widget: both paint the dirty widgets and flush the backing store before
// they return. Install it on the application.
class StartupWatch : public QObject
{
public:
    explicit StartupWatch(const char* className) : _className(className) {}
    double mappedAt = 0;
    double frameAt = 0;
    // When the X server had drawn that frame into the window: the frame's
    // requests are flushed when it is done, and the server answers a
    // round trip only once it has carried out every request before it. On
    // a platform without an X server, the same as frameAt.
    double shownAt = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const bool watched = e->type() == QEvent::Paint && std::strcmp(o->metaObject()->className(), _className) == 0;
        if (_inside) {
            _painted = _painted || watched;
            return false;
        }
        const bool expose = e->type() == QEvent::Expose && o->isWindowType();
        const bool update = e->type() == QEvent::UpdateRequest && o->isWidgetType()
                            && static_cast<QWidget*>(o)->isWindow();
        if (expose && mappedAt == 0 && static_cast<QWindow*>(o)->isExposed())
            mappedAt = nowRealtime();
        // A paint outside a frame is a picture of the widget (a frosted
        // panel's capture of what lies beneath it), not a frame on screen.
        if (!(expose || update) || frameAt > 0)
            return false;
        _inside = true;
        QCoreApplication::sendEvent(o, e);
        _inside = false;
        if (_painted) {
            frameAt = nowRealtime();
            roundTrip();
            shownAt = nowRealtime();
        }
        return true;
    }

private:
    static void roundTrip()
    {
        // The offscreen platform answers as X11 too, without a connection.
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11 || !x11->connection())
            return;
        // GetInputFocus, the cheapest request with a reply; libxcb is in the
        // process already, through the platform plug-in.
        struct Cookie { unsigned int sequence; };
        using Ask = Cookie (*)(void*);
        using Answer = void* (*)(void*, Cookie, void**);
        static const auto ask = reinterpret_cast<Ask>(QLibrary::resolve(QStringLiteral("xcb"), 1, "xcb_get_input_focus"));
        static const auto answer
            = reinterpret_cast<Answer>(QLibrary::resolve(QStringLiteral("xcb"), 1, "xcb_get_input_focus_reply"));
        if (ask && answer)
            std::free(answer(x11->connection(), ask(x11->connection()), nullptr));
    }

    const char* _className;
    bool _inside = false;
    bool _painted = false;
};

} // namespace tevilo::bench
