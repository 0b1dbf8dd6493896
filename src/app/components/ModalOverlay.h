#pragma once

#include <QPointer>
#include <QWidget>

namespace tevilo {

class AnimatedValue;

// What a bottom sheet and a dialog share: a layer over the whole host widget
// that darkens it with a barrier, takes every press and key meant for the host,
// keeps Tab inside itself, and closes on a tap on the barrier or on Escape.
// The topmost open layer holds the keyboard: whatever widget of its window has
// the focus, keys and the focus itself come back into the layer. On closing,
// the focus goes back to the control that opened the layer, or, if that was
// rebuilt in the meantime, to the control at its place in the new content.
//
// The layer is a child of the host, raised over the host's other children
// when it opens, so that a dialog opened from a sheet stands above the sheet.
// It deletes itself once it has closed, after emitting closed().
class ModalOverlay : public QWidget
{
    Q_OBJECT
public:
    QWidget* host() const { return parentWidget(); }
    // 0 while closed, 1 while fully open; the enter and leave animations.
    double presence() const;
    bool isClosing() const { return _closing; }
    // The open layer that holds the keyboard of `window`, if any.
    static ModalOverlay* topmost(const QWidget* window);

    static constexpr double barrierAlpha = 0.54;

public Q_SLOTS:
    // Runs the leave animation, then emits closed() and goes.
    void close();

Q_SIGNALS:
    void closed();

protected:
    ModalOverlay(QWidget* host, int animationMs);
    ~ModalOverlay() override;

    // Shows the layer over the host and runs the enter animation.
    void present();
    // The sheet or card; presses outside it are on the barrier.
    virtual QWidget* panel() const = 0;
    virtual void layoutPanel() = 0;
    // A press, move and release that reach the layer inside the panel (the
    // panel's children did not take them). A sheet drags on them.
    virtual void panelPress(QMouseEvent*) {}
    virtual void panelMove(QMouseEvent*) {}
    virtual void panelRelease(QMouseEvent*) {}
    AnimatedValue* presenceValue() const { return _presence; }

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class KeyboardGuard;
    void _finish();
    // Puts the focus on the layer's first control unless it is inside already.
    void _takeFocus();

    AnimatedValue* _presence;
    QPointer<QWidget> _focusBefore;
    // Where the opener stood: the layer (or window) it belongs to and its
    // place among that one's controls, for when the opener has been rebuilt.
    QPointer<QWidget> _returnRoot;
    int _returnPlace = -1;
    bool _barrierPressed = false;
    bool _panelPressed = false;
    bool _closing = false;
};

} // namespace tevilo
