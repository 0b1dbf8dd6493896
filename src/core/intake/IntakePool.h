#pragma once

#include <QThreadPool>

namespace tevilo {

// The threads the intake's workers run on: a pool of the intake's own, not
// Qt's global one, whose threads Qt's raster engine also hands its large
// fills to and waits for, so that an import never holds up a frame.
//
// It belongs to the application object: made on first use as the
// application's child (which needs the application object), and gone, its
// threads joined, with it. As it goes it tells every import still running
// to stop (ending()) before it waits for their workers, so no worker
// outlives the application, and none holds its end.
class IntakePool : public QThreadPool
{
    Q_OBJECT
public:
    // The application's pool; null without an application object.
    static IntakePool* instance();
    // The same pool as the plain QThreadPool* that QtConcurrent::run takes
    // (it picks its overload by that exact type).
    static QThreadPool* threads() { return instance(); }
    ~IntakePool() override;

Q_SIGNALS:
    // Sent on the pool's thread as the pool goes: whatever still works on
    // it is to stop now.
    void ending();

private:
    explicit IntakePool(QObject* application);
};

} // namespace tevilo
