#pragma once

#include <QWidget>

class QScrollArea;

namespace tevilo {

// The wide arrangement's controls area: a near-opaque column at the right
// edge with a hairline on its left side, holding the "CONTROLS" caption and
// the control panel in a scrolling area. Presses on it never reach the
// reading area beneath.
class SidePanel : public QWidget
{
    Q_OBJECT
public:
    explicit SidePanel(QWidget* content, QWidget* parent = nullptr);
    QWidget* content() const { return _content; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* _content;
    QScrollArea* _scroll;
};

} // namespace tevilo
