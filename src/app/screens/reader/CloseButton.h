#pragma once

#include <QAbstractButton>

namespace tevilo {

// The reader's cross at the top right. It fades with the controls but stays
// in place and keeps answering presses while fully transparent. While it
// shows, the keyboard reaches it with Tab like the panel's controls.
class CloseButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit CloseButton(QWidget* parent = nullptr);
    void setOpacity(double opacity);
    double opacity() const { return _opacity; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    double _opacity = 0.0;
};

} // namespace tevilo
