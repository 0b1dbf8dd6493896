#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QMarginsF>
#include <QPainterPath>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QWidget>

namespace tevilo {

// Four circular corner radii in logical pixels; 0 gives a square corner.
struct CornerRadii
{
    qreal topLeft = 0.0;
    qreal topRight = 0.0;
    qreal bottomLeft = 0.0;
    qreal bottomRight = 0.0;

    static CornerRadii all(qreal r) { return {r, r, r, r}; }
    static CornerRadii top(qreal r) { return {r, r, 0.0, 0.0}; }
};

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
// panel notices by itself when it moves out of what it captured, when it
// resizes (also when an ancestor scrolls it), when a widget beneath it is
// shown, hidden, moved or resized, and when the widgets beneath repaint an
// area that reaches past the panel. A change that repaints only the area
// right under the panel cannot be told apart from the panel's own repaint;
// whoever makes such a change calls invalidateBackdrop().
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
    ~GlassContainer() override;

    const Params& params() const { return _params; }
    QWidget* child() const { return _params.child; }

    // The colour the tint is filled with: color with its alpha set to opacity.
    QColor tintColor() const;
    // The panel's outline in its own coordinates, as clipped and tinted.
    QPainterPath shape() const;

    // Forgets the cached backdrop; the next paint captures and blurs afresh.
    void invalidateBackdrop();
    // Tells the panel that what lies beneath it holds still (a layer that
    // keeps showing a still image, say): repaints and moves beneath are then
    // no change to it, until this is undone. Its own moves and resizes still
    // are.
    void setSteadyBackdrop(bool steady);

    // For benchmarks and tests: how often the backdrop has been captured.
    int captureCount() const { return _captures; }

    // A rounded rectangle with a radius per corner; radii that do not fit are
    // shrunk in proportion, as CSS does.
    static QPainterPath roundedPath(const QRectF& rect, const CornerRadii& radii);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool _lookIsStale(qreal dpr) const;
    // Whether some panel of this window is capturing its backdrop: the
    // capture sends paint events to the widgets beneath, which are then no
    // change to anyone. Two panels that see each other's backdrop would
    // otherwise invalidate each other for ever.
    bool _windowIsCapturing() const;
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
    void _watchBeneath();
    void _unwatch();
    void _onBeneathPainted(QWidget* widget, const QRegion& region);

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
    // step of a slide only crops it. Valid for one generation, pixel ratio
    // and place of the parent in the window.
    // It is kept at the blur's reduced size (BoxBlur::smallSize()) and the
    // part under the panel is enlarged as the look is drawn.
    QImage _backdrop;
    QSize _backdropPixels; // its full size in device pixels
    QRect _backdropRect; // in window coordinates
    qreal _backdropDpr = 0.0;
    quint64 _backdropGeneration = 0;
    QPoint _backdropParentOrigin;
    // The way the panel last moved, and whether it has moved since it last
    // composed; a capture made while moving reaches ahead that way.
    QPoint _motion;
    bool _movedSinceCompose = false;
    // Where the panel stood before its recent moves, in window coordinates:
    // Qt repaints the widgets beneath there, which is no change to them.
    QRegion _vacated;
    // Where widgets stacked above the panel have lately been shown or
    // hidden, in window coordinates: Qt repaints the widgets beneath there,
    // which is no change to them either.
    QRegion _uncovered;

    QList<QPointer<QWidget>> _watched;
    QList<QPointer<QWidget>> _watchedAbove;
    // Where each widget above stands on the window while shown, for when it
    // is destroyed without being hidden first.
    QHash<const QObject*, QRect> _aboveRects;
    // The widgets stacked beneath, to be told apart as they are destroyed.
    QList<const QObject*> _belowIds;
    int _captures = 0;
    bool _capturing = false;
    bool _steadyBackdrop = false;
};

} // namespace tevilo
