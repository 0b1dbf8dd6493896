#pragma once

#include <QThreadPool>

namespace tevilo {

// The threads every Tevilo worker runs on (an import's sniffing and
// extraction, the reader's split of the rest of a text, the start screen's
// load of its default text): a pool of the program's own, never Qt's global
// one, whose threads Qt's raster engine also hands its large fills to and
// waits for, so that no worker holds up a frame.
//
// The rules every worker keeps (WorkerOwner writes them once): the worker has
// one owner, which holds its stop flag; the worker looks at the flag between
// pages, chapters and stretches of text; the owner, as it goes, sets the flag
// and waits for the worker. The pool belongs to the application object: made
// on first use as the application's child (which needs the application
// object), and gone, its threads joined, with it. As it goes it tells every
// worker still running to stop (ending()) before it waits for them, so no
// worker outlives the application, and none holds its end.
class WorkerPool : public QThreadPool
{
    Q_OBJECT
public:
    // The application's pool; null without an application object.
    static WorkerPool* instance();
    // The same pool as the plain QThreadPool* that QtConcurrent::run takes
    // (it picks its overload by that exact type).
    static QThreadPool* threads() { return instance(); }
    ~WorkerPool() override;

Q_SIGNALS:
    // Sent on the pool's thread as the pool goes: whatever still works on
    // it is to stop now.
    void ending();

private:
    explicit WorkerPool(QObject* application);
};

} // namespace tevilo
