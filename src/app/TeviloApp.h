#pragma once

#include <QWidget>

namespace tevilo {

class HomeScreen;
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
    HomeScreen* homeScreen() const { return _home; }

    // Imports the file at `path` on the start screen, as a dropped file is.
    void openFile(const QString& path);
    // Imports standard input on the start screen, as a text file.
    void openStandardInput();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Navigator* _navigator;
    HomeScreen* _home;
    NoticeHost* _notices;
};

} // namespace tevilo
