#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace tevilo {

class AnimatedValue;

// The screen stack: the first screen stays beneath every screen pushed over
// it, and a pushed screen comes in with the page transition (a fade with a
// short rise) and leaves the same way.
class Navigator : public QWidget
{
    Q_OBJECT
public:
    explicit Navigator(QWidget* parent = nullptr);

    // The navigator that holds `w`, or none.
    static Navigator* of(const QWidget* w);

    void setRoot(QWidget* screen);
    void push(QWidget* screen);
    // Removes the top screen (never the root); it is deleted once it is gone.
    void pop();
    // Removes `screen` wherever it is (never the root).
    void remove(QWidget* screen);

    QWidget* top() const;
    int depth() const { return int(_stack.size()); }
    bool isShown(const QWidget* screen) const;

    static constexpr int transitionMs = 300;

Q_SIGNALS:
    void stackChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place(QWidget* screen, double t);

    QList<QPointer<QWidget>> _stack;
};

} // namespace tevilo
