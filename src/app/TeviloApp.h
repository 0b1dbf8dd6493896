#pragma once

#include <QWidget>

namespace tevilo {

class Navigator;
class NoticeHost;

// The root component: it fixes the theme and holds the application shell,
// the screen stack with the start screen at its root and the host of the
// transient notices over it.
class TeviloApp : public QWidget
{
    Q_OBJECT
public:
    explicit TeviloApp(QWidget* parent = nullptr);

    Navigator* navigator() const { return _navigator; }
    NoticeHost* notices() const { return _notices; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Navigator* _navigator;
    NoticeHost* _notices;
};

} // namespace tevilo
