#pragma once

#include <QFuture>
#include <QImage>
#include <QVariantAnimation>
#include <QWidget>

#include <memory>

class QPainter;

namespace tevilo {

class GlassContainer;

// A white indeterminate circular progress indicator: an arc that turns and
// breathes while it is shown.
class Spinner : public QWidget
{
    Q_OBJECT
public:
    explicit Spinner(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {40, 40}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QVariantAnimation _turn;
};

// The processing overlay of an import: black at 70 % over the whole screen,
// taking every press, with a frosted card holding the spinner and
// "Processing...".
//
// Soon after its first frame it keeps what it shows beneath its card (the
// screen under the veil) and paints that from then on, opaque: nothing
// beneath is painted again while it is up, neither for the spinner's frames
// nor for the screen filling in behind it. A new size or pixel ratio lets
// the kept image go until the overlay has been painted whole again.
class LoadingOverlay : public QWidget
{
    Q_OBJECT
public:
    explicit LoadingOverlay(QWidget* parent);
    GlassContainer* card() const { return _card; }
    // Whether it paints what it kept rather than the screen beneath.
    bool isFrozen() const { return !_frozen.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool) override { return true; }

private:
    void fit();
    // The card shows once the overlay has been painted whole and the card's
    // memory is ready.
    void _showCardSoon();
    void _showCardWhenReady();
    void _readyMemory();
    void _keepUnderCard(QPainter& painter);
    void _freeze();
    void _thaw();
    GlassContainer* _card;
    bool _cardComing = false;  // painted whole: the card may come
    bool _memoryAsked = false; // the card's memory is on its way
    // The veiled screen under the card, taken once the overlay has been
    // painted whole, as the card's place is painted before the card is drawn
    // over it; device pixels.
    QImage _underCard;
    QRect _underCardOnDevice; // in the window's image
    QRect _overlayOnDevice;
    QSize _paintedSize; // the overlay's size when it was painted whole
    QImage _frozen;
    // Memory for the kept image, made ready on a worker: pages the system
    // hands out afresh cost the UI thread more than the copy itself.
    QFuture<std::shared_ptr<uchar[]>> _memory;
    std::size_t _memoryBytes = 0;
};

} // namespace tevilo
