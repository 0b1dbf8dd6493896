#include "screens/home/LoadingOverlay.h"

#include "components/Animations.h"
#include "components/Chores.h"
#include "components/GlassContainer.h"
#include "components/PaintBands.h"
#include "theme/FontLoader.h"
#include "theme/Theme.h"

#include <QBackingStore>
#include <QEvent>
#include <QFutureWatcher>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <cstring>

namespace tevilo {

Spinner::Spinner(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(sizeHint());
    setAccessibleName(QStringLiteral("Processing"));
    _turn.setStartValue(0.0);
    _turn.setEndValue(1.0);
    _turn.setDuration(1333 * 2);
    _turn.setLoopCount(-1);
    connect(&_turn, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

void Spinner::showEvent(QShowEvent*)
{
    if (Animations::enabled())
        _turn.start();
}

void Spinner::hideEvent(QHideEvent*)
{
    _turn.stop();
}

void Spinner::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double t = _turn.currentValue().toDouble();
    // The arc grows and shrinks twice per turn while the whole turns.
    const double phase = std::fmod(t * 2.0, 1.0);
    const double sweep = 20.0 + 250.0 * (phase < 0.5 ? phase * 2.0 : 2.0 - phase * 2.0);
    const double start = -t * 720.0 - phase * 270.0;
    QPen pen(Qt::white, 4.0);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    const QRectF r = QRectF(rect()).adjusted(4, 4, -4, -4);
    p.drawArc(r, int(start * 16), int(-sweep * 16));
}

LoadingOverlay::LoadingOverlay(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LoadingOverlay"));
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::StrongFocus);

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new Spinner, 0, Qt::AlignHCenter);
    column->addSpacing(20);
    auto* caption = new QLabel(QStringLiteral("Processing..."));
    caption->setFont(FontLoader::font(QStringLiteral("Roboto Mono"), 700, 16));
    QPalette cp = caption->palette();
    cp.setColor(QPalette::WindowText, Qt::white);
    caption->setPalette(cp);
    caption->setAlignment(Qt::AlignCenter);
    column->addWidget(caption);

    GlassContainer::Params p;
    p.child = body;
    p.blur = 10.0;
    p.opacity = 0.2;
    p.color = QColor::fromRgba(Theme::instance().colors().surface);
    p.borderRadius = CornerRadii::all(20.0);
    p.padding = QMarginsF(40, 30, 40, 30);
    _card = new GlassContainer(p, this);
    // The card comes a step after the veil, in a frame of its own: the two
    // in one frame, the card capturing and blurring what lies beneath it,
    // held the UI thread twice as long.
    _card->hide();
    fit();
    // Memory for the card and for the image the overlay keeps, written on a
    // worker once the first frame is out: the frame that first writes fresh
    // pages pays more for them than for the capture and blur, and a worker
    // writing pages while a frame is drawn slows all of its drawing.
    QTimer::singleShot(1, Qt::PreciseTimer, this, [this] { _readyMemory(); });
    parent->installEventFilter(this);
    raise();
    show();
    setFocus();
}

void LoadingOverlay::_readyMemory()
{
    // The card's first: it waits for it.
    _card->reserveForHeight(_card->height());
    _memoryAsked = true;
    if (_cardComing)
        _showCardWhenReady();
    const QSize pixels = (QSizeF(size()) * devicePixelRatioF()).toSize();
    _memoryBytes = std::size_t(std::max(0, pixels.width())) * std::size_t(std::max(0, pixels.height())) * 4;
    if (_memoryBytes > 0) {
        _memory = runChore([bytes = _memoryBytes] {
            std::shared_ptr<uchar[]> block(new uchar[bytes]);
            writeEveryPage(block.get(), bytes);
            return block;
        });
        auto* watcher = new QFutureWatcher<std::shared_ptr<uchar[]>>(this);
        connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
            watcher->deleteLater();
            _freeze();
        });
        watcher->setFuture(_memory);
    }
}

void LoadingOverlay::_showCardSoon()
{
    if (!_card->isHidden() || _cardComing)
        return;
    _cardComing = true;
    if (_memoryAsked)
        _showCardWhenReady();
}

void LoadingOverlay::_showCardWhenReady()
{
    auto show = [this] {
        if (_card->isHidden())
            _card->show();
    };
    if (!_card->isReserving()) {
        QTimer::singleShot(1, Qt::PreciseTimer, this, show);
        return;
    }
    // Once its memory is ready, or after a few frames at most.
    connect(_card, &GlassContainer::reserved, this, show, Qt::SingleShotConnection);
    QTimer::singleShot(50, this, show);
}

void LoadingOverlay::fit()
{
    if (QWidget* p = parentWidget())
        setGeometry(p->rect());
    if (size() != _paintedSize)
        _thaw();
    const QSize s = _card->sizeHint();
    _card->setGeometry((width() - s.width()) / 2, (height() - s.height()) / 2, s.width(), s.height());
}

bool LoadingOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        fit();
    return QWidget::eventFilter(watched, event);
}

void LoadingOverlay::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    if (isFrozen()) {
        if (_frozen.devicePixelRatio() == devicePixelRatioF()) {
            p.drawImage(QPoint(0, 0), _frozen);
            return;
        }
        _thaw();
    }
    fillInBands(p, rect(), QColor(0, 0, 0, 179));
    if (event->region().contains(rect())) {
        _paintedSize = size();
        _showCardSoon();
    }
    // The veiled screen under the card, while the card is yet to be drawn.
    if (_underCard.isNull() && _paintedSize == size() && _card->isVisible()
        && event->region().contains(_card->geometry()))
        _keepUnderCard(p);
}

namespace {
// The window's image, when `painter` paints onto it rather than into another
// image (a grab, a panel's capture) and it is one the overlay can read.
const QImage* windowImage(const QWidget* widget, const QPaintDevice* device)
{
    QBackingStore* store = widget->window()->backingStore();
    if (!store || !device || device != store->paintDevice() || device->devType() != QInternal::Image)
        return nullptr;
    const auto* image = static_cast<const QImage*>(device);
    return image->depth() == 32 ? image : nullptr;
}

void copyRows(const QImage& from, const QRect& source, uchar* to, qsizetype toStride, QPoint at)
{
    for (int y = 0; y < source.height(); ++y)
        std::memcpy(to + (at.y() + y) * toStride + qsizetype(at.x()) * 4, from.constScanLine(source.top() + y) + qsizetype(source.left()) * 4,
                    std::size_t(source.width()) * 4);
}
} // namespace

void LoadingOverlay::_keepUnderCard(QPainter& painter)
{
    const QImage* image = windowImage(this, painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr);
    if (!image)
        return;
    // The widgets beneath have been painted in this same pass and the card
    // not yet: the window's image holds the veiled screen.
    const QTransform toDevice = painter.deviceTransform();
    const QRect overlay = toDevice.mapRect(QRectF(rect())).toAlignedRect();
    const QRect card = toDevice.mapRect(QRectF(_card->geometry())).toAlignedRect() & overlay;
    painter.end();
    if (!image->rect().contains(overlay) || card.isEmpty())
        return;
    _underCard = image->copy(card);
    _underCardOnDevice = card;
    _overlayOnDevice = overlay;
    if (_memory.isFinished())
        QMetaObject::invokeMethod(this, [this] { _freeze(); }, Qt::QueuedConnection);
}

void LoadingOverlay::_freeze()
{
    if (isFrozen() || _underCard.isNull() || size() != _paintedSize || !_memory.isFinished()
        || _memory.resultCount() == 0)
        return;
    QBackingStore* store = window()->backingStore();
    const QImage* image = windowImage(this, store ? store->paintDevice() : nullptr);
    const QSize pixels = _overlayOnDevice.size();
    if (!image || !image->rect().contains(_overlayOnDevice)
        || std::size_t(pixels.width()) * std::size_t(pixels.height()) * 4 > _memoryBytes)
        return;
    // The window as it stands (the veiled screen, with the card and what it
    // holds on top), the card's place then put back to the veiled screen it
    // was drawn over.
    std::shared_ptr<uchar[]> memory = _memory.result();
    const qsizetype stride = qsizetype(pixels.width()) * 4;
    copyRows(*image, _overlayOnDevice, memory.get(), stride, QPoint(0, 0));
    copyRows(_underCard, _underCard.rect(), memory.get(), stride, _underCardOnDevice.topLeft() - _overlayOnDevice.topLeft());
    auto* keep = new std::shared_ptr<uchar[]>(std::move(memory));
    _frozen = QImage(
        keep->get(), pixels.width(), pixels.height(), stride, image->format(),
        [](void* kept) { delete static_cast<std::shared_ptr<uchar[]>*>(kept); }, keep);
    _frozen.setDevicePixelRatio(devicePixelRatioF());
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    // The card's backdrop is now the kept image, which does not change.
    _card->setSteadyBackdrop(true);
}

void LoadingOverlay::_thaw()
{
    _underCard = QImage();
    _paintedSize = QSize();
    if (!isFrozen())
        return;
    _frozen = QImage();
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // What the card blurs is painted live again.
    _card->setSteadyBackdrop(false);
    _card->invalidateBackdrop();
}

// Nothing beneath the overlay can be pressed, scrolled or typed into.
void LoadingOverlay::mousePressEvent(QMouseEvent* event) { event->accept(); }
void LoadingOverlay::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void LoadingOverlay::wheelEvent(QWheelEvent* event) { event->accept(); }
void LoadingOverlay::keyPressEvent(QKeyEvent* event) { event->accept(); }

} // namespace tevilo
