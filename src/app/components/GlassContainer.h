#pragma once

#include "components/RoundedShape.h"

#include <QColor>
#include <QImage>
#include <QMarginsF>
#include <QPainterPath>
#include <QRect>
#include <QRegion>
#include <QWidget>

namespace tevilo {

// The frosted-glass panel: a rounded pane that blurs whatever lies beneath it,
// lays a light tint and a faint white hairline over the blur, and holds one
// child inset by the padding. Nothing of the panel or its child is drawn
// outside the rounded shape: where the shape cuts into the child, the child
// is masked to it.
//
// Place it like any widget: as a child of the screen (or of the layer that
// paints the backdrop), sized by a layout or by setGeometry()/move(). Its
// parameters are fixed when it is made; animate it by moving it.
//
// The blurred backdrop is cached. While the panel slides, the blur of its
// whole way ahead is captured once and each step shows its part of it. The
// panel captures afresh when it moves out of what it captured, when it or
// the window resizes, when it is shown, raised or lowered, or moved to
// another parent. Whatever else changes what lies beneath it is not seen by
// the panel: whoever paints such a change (the reader's word, a layer's
// dimming) calls invalidateBackdrop().
class GlassContainer : public QWidget
{
    Q_OBJECT

public:
    struct Params
    {
        QWidget* child = nullptr; // reparented to the panel; may be null
        qreal blur = 10.0; // standard deviation of the backdrop blur
        qreal opacity = 0.2; // alpha of the tint; replaces the colour's own
        QColor color = Qt::black; // only red, green and blue are used
        CornerRadii borderRadius;
        QMarginsF padding; // left, top, right, bottom
    };

    explicit GlassContainer(const Params& params, QWidget* parent = nullptr);

    const Params& params() const { return _params; }
    QWidget* child() const { return _params.child; }

    // The colour the tint is filled with: color with its alpha set to opacity.
    QColor tintColor() const;
    // The panel's outline in its own coordinates, as clipped and tinted.
    QPainterPath shape() const;

    // Forgets the cached backdrop; the next paint captures and blurs afresh.
    void invalidateBackdrop();
    // The same for a change in `changed` (in the window's coordinates), which
    // is no change to the panel unless it reaches what the panel blurs.
    void invalidateBackdrop(const QRegion& changed);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool _lookIsStale(qreal dpr) const;
    QRect _captureRect() const; // in window coordinates, inside the window
    QRect _travelRect(const QRect& capture) const;
    QPoint _parentOrigin() const;
    // The nearest ancestor below the window that paints every pixel of
    // itself and holds the whole `capture` (window coordinates), if any.
    const QWidget* _opaqueLevel(const QRect& capture) const;
    QImage _captureBackdrop(const QRect& windowRect, qreal dpr);
    void _ensureBackdrop(qreal dpr);
    void _composeCache(qreal dpr);
    void _clipChild();

    Params _params;

    // The panel's whole look (blur, tint, hairline) for one size, pixel
    // ratio and backdrop generation.
    QImage _cache;
    QSize _cacheSize;
    qreal _cacheDpr = 0.0;
    quint64 _cacheGeneration = 0;
    QRect _cacheWindowRect;
    quint64 _generation = 1;

    // The blurred backdrop, possibly of more than the panel covers now: a
    // moving panel captures the stretch it is moving over, so that each
    // step of a slide only crops it. Valid for one generation, pixel ratio,
    // window size and place of the parent in the window.
    // It is kept at the blur's reduced size (BoxBlur::smallSize()) and the
    // part under the panel is enlarged as the look is drawn.
    QImage _backdrop;
    QSize _backdropPixels; // its full size in device pixels
    QRect _backdropRect; // in window coordinates
    qreal _backdropDpr = 0.0;
    quint64 _backdropGeneration = 0;
    QPoint _backdropParentOrigin;
    QSize _backdropWindowSize;
    // The way the panel last moved, and whether it has moved since it last
    // composed; a capture made while moving reaches ahead that way.
    QPoint _motion;
    bool _movedSinceCompose = false;
};

} // namespace tevilo
