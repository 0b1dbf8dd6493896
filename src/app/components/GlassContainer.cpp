#include "components/GlassContainer.h"

#include "components/BoxBlur.h"

#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>


namespace tevilo {

namespace {

QMargins rounded(const QMarginsF& m)
{
    return {qRound(m.left()), qRound(m.top()), qRound(m.right()), qRound(m.bottom())};
}

// The widgets stacked below `w` in its parent, bottom first.
QList<QWidget*> lowerSiblings(const QWidget* w)
{
    QList<QWidget*> out;
    const QWidget* parent = w->parentWidget();
    if (!parent)
        return out;
    for (QObject* o : parent->children()) {
        if (o == w)
            break;
        auto* sib = qobject_cast<QWidget*>(o);
        if (sib && !sib->isWindow())
            out.append(sib);
    }
    return out;
}

// The panel's ancestors up to and including its window, nearest first.
QList<QWidget*> ancestors(const QWidget* w)
{
    QList<QWidget*> out;
    for (QWidget* p = w->isWindow() ? nullptr : w->parentWidget(); p; p = p->isWindow() ? nullptr : p->parentWidget())
        out.append(p);
    return out;
}

} // namespace


GlassContainer::GlassContainer(const Params& params, QWidget* parent)
    : QWidget(parent)
    , _params(params)
{
    // A layout, rather than hand placement, so that the child's size policy,
    // limits and height-for-width reach the panel's own size hints.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(rounded(_params.padding));
    layout->setSpacing(0);
    if (_params.child) {
        layout->addWidget(_params.child);
        // The child is clipped to the rounded shape too: a scroll bar or a
        // filled child would otherwise cover the corners.
        _params.child->installEventFilter(this);
    }
}

void GlassContainer::_clipChild()
{
    QWidget* child = _params.child;
    if (!child)
        return;
    const QPainterPath outline = shape();
    const QRectF childRect = QRectF(child->geometry());
    if (childRect.isEmpty() || outline.contains(childRect)) {
        child->clearMask();
        return;
    }
    // The pixels whose middles lie inside the shape; the panel's own
    // anti-aliased edge is drawn beneath them.
    const QPolygon polygon = outline.translated(-childRect.topLeft()).toFillPolygon().toPolygon();
    child->setMask(QRegion(polygon, Qt::WindingFill));
}

QColor GlassContainer::tintColor() const
{
    QColor c = _params.color.toRgb();
    c.setAlphaF(float(std::clamp(_params.opacity, 0.0, 1.0)));
    return c;
}

QPainterPath GlassContainer::shape() const
{
    return roundedPath(QRectF(rect()), _params.borderRadius);
}

void GlassContainer::invalidateBackdrop()
{
    ++_generation;
    update();
}

void GlassContainer::invalidateBackdrop(const QRegion& changed)
{
    if (changed.intersects(_captureRect())) {
        invalidateBackdrop();
        return;
    }
    // Away from the panel but on the stretch it captured ahead: the panel
    // still looks right where it is, and captures afresh should it move there.
    if (!_backdrop.isNull() && changed.intersects(_backdropRect))
        _backdrop = QImage();
}

QRect GlassContainer::_captureRect() const
{
    const QWidget* win = window();
    const int margin = int(std::ceil(3.0 * std::max(0.0, _params.blur)));
    const QRect onWindow(mapTo(win, QPoint(0, 0)), size());
    return onWindow.adjusted(-margin, -margin, margin, margin) & win->rect();
}

QRect GlassContainer::_travelRect(const QRect& capture) const
{
    // A slide goes on the way it goes: reach one panel's length ahead, which
    // covers a panel sliding its own size into or out of view. Past the
    // window's edge nothing is captured, so a panel sliding in from an edge
    // captures little more than its own place at the end of the slide.
    const int dx = _motion.x() > 0 ? width() : (_motion.x() < 0 ? -width() : 0);
    const int dy = _motion.y() > 0 ? height() : (_motion.y() < 0 ? -height() : 0);
    return (capture | capture.translated(dx, dy)) & window()->rect();
}

const QWidget* GlassContainer::_opaqueLevel(const QRect& capture) const
{
    const QWidget* win = window();
    for (const QWidget* level : ancestors(this)) {
        if (level == win)
            break;
        if (level->testAttribute(Qt::WA_OpaquePaintEvent)
            && QRect(level->mapTo(win, QPoint(0, 0)), level->size()).contains(capture))
            return level;
    }
    return nullptr;
}

QPoint GlassContainer::_parentOrigin() const
{
    const QWidget* parent = parentWidget();
    return parent ? parent->mapTo(window(), QPoint(0, 0)) : QPoint();
}

QImage GlassContainer::_captureBackdrop(const QRect& capture, qreal dpr)
{
    QImage img((QSizeF(capture.size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    QWidget* win = window();
    QPainter p(&img);

    auto draw = [&](QWidget* w, QWidget::RenderFlags flags) {
        const QPoint origin = w->mapTo(win, QPoint(0, 0));
        const QRect source = capture.translated(-origin) & w->rect();
        if (source.isEmpty())
            return;
        w->render(&p, source.topLeft() + origin - capture.topLeft(), QRegion(source), flags);
    };

    // Paint the window down to the panel, level by level: each ancestor
    // without its children, then the siblings stacked below the next step
    // down, with their children. Widgets above the panel, and the panel
    // itself, never enter the backdrop.
    if (win != this) {
        const QList<QWidget*> chain = ancestors(this);
        // Nothing shows through a level that paints every pixel of itself:
        // from the nearest such one that holds the whole capture, the levels
        // above it need no painting.
        const QWidget* opaque = _opaqueLevel(capture);
        const qsizetype top = opaque ? chain.indexOf(opaque) : chain.size() - 1;
        for (qsizetype i = top; i >= 0; --i) {
            QWidget* level = chain[i];
            draw(level, level->isWindow() ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
            const QWidget* step = i > 0 ? chain[i - 1] : this;
            for (QWidget* sib : lowerSiblings(step)) {
                if (!sib->isHidden())
                    draw(sib, QWidget::DrawChildren);
            }
        }
    }
    p.end();
    return img;
}

void GlassContainer::_ensureBackdrop(qreal dpr)
{
    const QRect capture = _captureRect();

    // Every pixel of the panel blurs only what lies within the capture's
    // margin, or clamps at the window's edge, which a larger capture
    // shares; so any capture that holds this one serves as well.
    const bool reusable = !_backdrop.isNull() && _backdropGeneration == _generation && _backdropDpr == dpr
                          && _backdropParentOrigin == _parentOrigin() && _backdropWindowSize == window()->size()
                          && _backdropRect.contains(capture);
    if (!reusable) {
        _backdropRect = _movedSinceCompose ? _travelRect(capture) : capture;
        _cache = QImage();
        _backdrop = QImage();
        const QImage captured = _captureBackdrop(_backdropRect, dpr);
        // Kept at the blur's reduced size: only the part the panel shows is
        // enlarged, straight into the look, and no full-size copy of the blur
        // is ever written.
        _backdrop = QImage(BoxBlur::smallSize(captured.size(), _params.blur * dpr), QImage::Format_ARGB32_Premultiplied);
        _backdrop.setDevicePixelRatio(dpr);
        BoxBlur::blurSmallInto(captured, _params.blur * dpr, _backdrop);
        _backdropPixels = captured.size();
        _backdropDpr = dpr;
        _backdropGeneration = _generation;
        _backdropParentOrigin = _parentOrigin();
        _backdropWindowSize = window()->size();
    }
}

void GlassContainer::_composeCache(qreal dpr)
{
    _ensureBackdrop(dpr);
    _movedSinceCompose = false;
    const QRect capture = _captureRect();
    const QPoint panelOnWindow = mapTo(window(), QPoint(0, 0));

    QImage out((QSizeF(size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(dpr);
    // The blurred backdrop's pixels under the panel; where the panel reaches
    // past the window, nothing was captured and it stays clear.
    const QPointF offset = QPointF(panelOnWindow - _backdropRect.topLeft()) * dpr;
    const QPoint from(qRound(offset.x()), qRound(offset.y()));
    const QRect covered = QRect(-from, _backdropPixels) & out.rect();
    if (covered != out.rect())
        out.fill(Qt::transparent);
    BoxBlur::enlargePart(_backdrop, _params.blur * dpr, from + covered.topLeft(), out, covered);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    // A clip path on the raster engine is aliased; taking away what lies
    // outside the shape with DestinationOut keeps its edge smooth. Only the
    // corners' squares hold any of the edge's curve: elsewhere the shape
    // covers whole pixels, and the tint is a plain fill.
    const QPainterPath outline = shape();
    const QRegion corners = cornerSquares(rect(), _params.borderRadius);
    const QRegion inside = QRegion(rect()) - corners;
    QPainterPath outside;
    outside.addRegion(corners);
    outside = outside.subtracted(outline);
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    p.fillPath(outside, Qt::black);
    p.setClipRegion(corners);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.fillPath(outline, tintColor());
    p.setClipping(false);
    for (const QRect& r : inside)
        p.fillRect(r, tintColor());

    // The hairline lies wholly inside the edge: its centre line runs half a
    // pixel in, with each radius shrunk by the same half pixel.
    const CornerRadii& r = _params.borderRadius;
    const CornerRadii inner{std::max(0.0, r.topLeft - 0.5), std::max(0.0, r.topRight - 0.5),
                            std::max(0.0, r.bottomLeft - 0.5), std::max(0.0, r.bottomRight - 0.5)};
    QColor hairline(Qt::white);
    hairline.setAlphaF(0.1f);
    // Along the straight sides the line covers whole pixels: plain fills.
    // The curves are stroked a corner at a time (a one-pixel pen keeps only
    // to a clip that is one rectangle).
    const QPainterPath line = roundedPath(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), inner);
    for (const QRect& corner : corners) {
        p.setClipRect(corner);
        p.strokePath(line, QPen(hairline, 1.0));
    }
    p.setClipping(false);
    const QRect sides[4] = {QRect(0, 0, width(), 1), QRect(0, height() - 1, width(), 1), QRect(0, 1, 1, height() - 2),
                            QRect(width() - 1, 1, 1, height() - 2)};
    for (const QRect& side : sides) {
        for (const QRect& r : QRegion(side) - corners)
            p.fillRect(r, hairline);
    }
    p.end();

    _cache = std::move(out);
    _cacheSize = size();
    _cacheDpr = dpr;
    _cacheGeneration = _generation;
    _cacheWindowRect = capture;
}

bool GlassContainer::_lookIsStale(qreal dpr) const
{
    return _cache.isNull() || _cacheSize != size() || _cacheDpr != dpr || _cacheGeneration != _generation
           || _cacheWindowRect != _captureRect() || _backdropWindowSize != window()->size();
}

void GlassContainer::paintEvent(QPaintEvent*)
{
    if (width() <= 0 || height() <= 0)
        return;
    const qreal dpr = devicePixelRatioF();
    if (_lookIsStale(dpr))
        _composeCache(dpr);
    QPainter p(this);
    p.drawImage(QPoint(0, 0), _cache);
}

void GlassContainer::resizeEvent(QResizeEvent* event)
{
    ++_generation;
    // A panel that changes size is laid out anew, not sliding: the move that
    // came with it is no way to capture ahead along.
    _motion = QPoint();
    _movedSinceCompose = false;
    QWidget::resizeEvent(event);
    _clipChild();
}

void GlassContainer::moveEvent(QMoveEvent* event)
{
    // What lies beneath has not changed; paintEvent sees the new place and
    // crops the captured backdrop, or captures again if it falls outside.
    const QPoint delta = event->pos() - event->oldPos();
    if (!delta.isNull()) {
        _motion = delta;
        _movedSinceCompose = true;
    }
    QWidget::moveEvent(event);
}

void GlassContainer::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ParentChange)
        ++_generation;
    QWidget::changeEvent(event);
}

bool GlassContainer::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ZOrderChange:
    case QEvent::Show:
        // Raised or lowered, the panel has other widgets beneath it; shown
        // again, it may have missed changes while it was hidden.
        ++_generation;
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool GlassContainer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _params.child && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        _clipChild();
    return false;
}

} // namespace tevilo
