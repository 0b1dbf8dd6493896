#pragma once

#include <QQueue>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace tevilo {

class AnimatedValue;

// Transient notices at the bottom of the window: one at a time, each shown
// for a few seconds, later ones queued behind it.
class NoticeHost : public QWidget
{
    Q_OBJECT
public:
    explicit NoticeHost(QWidget* parent = nullptr);

    // The host of the window that holds `w`, or none.
    static NoticeHost* of(const QWidget* w);

    void show(const QString& message);
    QString currentMessage() const { return _current; }
    QStringList queued() const { return QStringList(_queue.begin(), _queue.end()); }
    // Ends the notice on screen now; the next one follows.
    void dismissCurrent();

    static constexpr int displayMs = 4000;
    static constexpr int fadeMs = 250;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void showNext();
    void relayout();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QQueue<QString> _queue;
    QString _current;
    QTimer _timer;
    AnimatedValue* _fade;
};

} // namespace tevilo
