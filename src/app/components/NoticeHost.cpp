/*
 * Shows short messages one at a time in a panel along the bottom of the parent widget. show()
 * queues a text and showNext() takes it up, places the panel, fades it in and starts the timer.
 * The timeout or a mouse press leads to dismissCurrent(), and the end of the fade-out clears the
 * text and calls showNext() again. A non-empty _current marks the host as busy, so it stays set
 * until the fade-out is over.
 */
#include "components/NoticeHost.h"

#include "components/Animations.h"
#include "theme/Theme.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace tevilo {
namespace {
constexpr int kMargin = 12;     // from the window's sides and bottom
constexpr int kPadH = 16;
constexpr int kPadV = 14;
constexpr int kMaxWidth = 640;
constexpr double kRadius = 4.0;
} // namespace

NoticeHost::NoticeHost(QWidget* parent)
    : QWidget(parent)
    , _fade(new AnimatedValue(fadeMs, 0.0, this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    setObjectName(QStringLiteral("NoticeHost"));
    hide();
    _timer.setSingleShot(true);
    connect(&_timer, &QTimer::timeout, this, &NoticeHost::dismissCurrent);
    connect(_fade, &AnimatedValue::changed, this, [this] { update(); });
    connect(_fade, &AnimatedValue::finished, this, [this] {
        // The fade-in finishes here too; only an animation that was heading for 0 ends the notice
        // and makes way for the next.
        if (_fade->target() == 0.0) {
            _current.clear();
            hide();
            showNext();
        }
    });
    // The panel is placed by hand rather than by a layout, so it has to watch the parent's resizes
    // itself.
    if (parent)
        parent->installEventFilter(this);
}

NoticeHost* NoticeHost::of(const QWidget* w)
{
    // Works from any widget in the window, because the search starts at the top-level one; the
    // name looked for is the one the constructor sets.
    const QWidget* top = w ? w->window() : nullptr;
    return top ? top->findChild<NoticeHost*>(QStringLiteral("NoticeHost")) : nullptr;
}

void NoticeHost::show(const QString& message)
{
    _queue.enqueue(message);
    // During a fade-out _current is still set, so a new message waits and is started by the
    // finished handler.
    if (_current.isEmpty())
        showNext();
}

void NoticeHost::showNext()
{
    if (_queue.isEmpty())
        return;
    _current = _queue.dequeue();
    relayout();
    // Qualified because show(const QString&) hides the inherited show().
    QWidget::show();
    raise();
    _fade->animateTo(1.0);
    _timer.start(displayMs);
    setAccessibleName(_current);
}

void NoticeHost::dismissCurrent()
{
    if (_current.isEmpty())
        return;
    _timer.stop();
    _fade->animateTo(0.0);
    // Without animations the notice is taken down here at once, with the same steps as in the
    // finished handler.
    if (!Animations::enabled()) {
        _current.clear();
        hide();
        showNext();
    }
}

void NoticeHost::relayout()
{
    QWidget* p = parentWidget();
    if (!p)
        return;
    const QFont font = Theme::instance().text(TextRole::BodyMedium).font();
    // A parent 400 wide gives min(640, 376) = 376 and a left edge of 12; one 1000 wide gives 640
    // and a left edge of 180.
    const int width = std::min(kMaxWidth, p->width() - 2 * kMargin);
    QFontMetricsF fm(font);
    // The height of 10000 only leaves room for wrapping; the rectangle that comes back has the
    // height the text really takes.
    const QRectF textRect = fm.boundingRect(QRectF(0, 0, width - 2 * kPadH, 10000),
                                            Qt::TextWordWrap, _current);
    const int h = int(std::ceil(textRect.height())) + 2 * kPadV;
    setGeometry((p->width() - width) / 2, p->height() - kMargin - h, width, h);
}

bool NoticeHost::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize && !_current.isEmpty())
        relayout();
    return QWidget::eventFilter(watched, event);
}

void NoticeHost::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(_fade->value());
    const ColorScheme& c = Theme::instance().colors();
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    p.fillPath(path, QColor::fromRgba(c.inverseSurface));
    p.setPen(QColor::fromRgba(c.onInverseSurface));
    p.setFont(Theme::instance().text(TextRole::BodyMedium).font());
    p.drawText(rect().adjusted(kPadH, kPadV, -kPadH, -kPadV), Qt::TextWordWrap | Qt::AlignVCenter | Qt::AlignLeft, _current);
}

void NoticeHost::mousePressEvent(QMouseEvent*)
{
    dismissCurrent();
}

} // namespace tevilo
