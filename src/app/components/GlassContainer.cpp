#include "components/GlassContainer.h"

#include "components/BoxBlur.h"

#include <QChildEvent>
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

// The widgets stacked above `w` in its parent, bottom first.
QList<QWidget*> higherSiblings(const QWidget* w)
{
    QList<QWidget*> out;
    const QWidget* parent = w->parentWidget();
    if (!parent)
        return out;
    bool above = false;
    for (QObject* o : parent->children()) {
        if (o == w) {
            above = true;
            continue;
        }
        auto* sib = qobject_cast<QWidget*>(o);
        if (above && sib && !sib->isWindow())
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

// The radii, none below zero, shrunk in proportion where two neighbouring
// corners would overlap along a side, as CSS does.
CornerRadii fittedRadii(const QRectF& r, const CornerRadii& radii)
{
    CornerRadii f{std::max(0.0, radii.topLeft), std::max(0.0, radii.topRight), std::max(0.0, radii.bottomLeft),
                  std::max(0.0, radii.bottomRight)};
    qreal scale = 1.0;
    auto fit = [&](qreal a, qreal b, qreal side) {
        if (a + b > side)
            scale = std::min(scale, side / (a + b));
    };
    fit(f.topLeft, f.topRight, r.width());
    fit(f.bottomLeft, f.bottomRight, r.width());
    fit(f.topLeft, f.bottomLeft, r.height());
    fit(f.topRight, f.bottomRight, r.height());
    return {f.topLeft * scale, f.topRight * scale, f.bottomLeft * scale, f.bottomRight * scale};
}

// The squares at the corners that the rounded outline cuts into, with a
// pixel's margin for the anti-aliased edge.
QRegion cornerSquares(const QRect& rect, const CornerRadii& radii)
{
    const CornerRadii f = fittedRadii(QRectF(rect), radii);
    const auto side = [](qreal radius) { return radius > 0 ? int(std::ceil(radius)) + 1 : 0; };
    QRegion out;
    if (int s = side(f.topLeft))
        out += QRect(rect.left(), rect.top(), s, s);
    if (int s = side(f.topRight))
        out += QRect(rect.right() + 1 - s, rect.top(), s, s);
    if (int s = side(f.bottomLeft))
        out += QRect(rect.left(), rect.bottom() + 1 - s, s, s);
    if (int s = side(f.bottomRight))
        out += QRect(rect.right() + 1 - s, rect.bottom() + 1 - s, s, s);
    return out & rect;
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
    _watchBeneath();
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

GlassContainer::~GlassContainer()
{
    _unwatch();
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

QPainterPath GlassContainer::roundedPath(const QRectF& r, const CornerRadii& radii)
{
    QPainterPath path;
    if (r.isEmpty())
        return path;
    const CornerRadii f = fittedRadii(r, radii);
    const qreal tl = f.topLeft, tr = f.topRight, bl = f.bottomLeft, br = f.bottomRight;

    path.moveTo(r.left() + tl, r.top());
    path.lineTo(r.right() - tr, r.top());
    if (tr > 0)
        path.arcTo(QRectF(r.right() - 2 * tr, r.top(), 2 * tr, 2 * tr), 90, -90);
    path.lineTo(r.right(), r.bottom() - br);
    if (br > 0)
        path.arcTo(QRectF(r.right() - 2 * br, r.bottom() - 2 * br, 2 * br, 2 * br), 0, -90);
    path.lineTo(r.left() + bl, r.bottom());
    if (bl > 0)
        path.arcTo(QRectF(r.left(), r.bottom() - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    path.lineTo(r.left(), r.top() + tl);
    if (tl > 0)
        path.arcTo(QRectF(r.left(), r.top(), 2 * tl, 2 * tl), 180, -90);
    path.closeSubpath();
    return path;
}

void GlassContainer::setSteadyBackdrop(bool steady)
{
    _steadyBackdrop = steady;
}

void GlassContainer::invalidateBackdrop()
{
    ++_generation;
    update();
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
    _capturing = true;
    ++_captures;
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
    _capturing = false;
    return img;
}

void GlassContainer::_ensureBackdrop(qreal dpr)
{
    const QRect capture = _captureRect();

    // Every pixel of the panel blurs only what lies within the capture's
    // margin, or clamps at the window's edge, which a larger capture
    // shares; so any capture that holds this one serves as well.
    const bool reusable = !_backdrop.isNull() && _backdropGeneration == _generation && _backdropDpr == dpr
                          && _backdropParentOrigin == _parentOrigin() && _backdropRect.contains(capture);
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
    _watchBeneath();
}

bool GlassContainer::_lookIsStale(qreal dpr) const
{
    return _cache.isNull() || _cacheSize != size() || _cacheDpr != dpr || _cacheGeneration != _generation
           || _cacheWindowRect != _captureRect();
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
    // Qt has by now repainted what the panel uncovered.
    _vacated = QRegion();
    _uncovered = QRegion();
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
        if (const QWidget* parent = parentWidget())
            _vacated += QRect(parent->mapTo(window(), event->oldPos()), size());
    }
    QWidget::moveEvent(event);
}

void GlassContainer::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ParentChange) {
        _watchBeneath();
        ++_generation;
    }
    QWidget::changeEvent(event);
}

bool GlassContainer::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ZOrderChange:
    case QEvent::Show:
        // Raised or lowered, the panel has other widgets beneath it; shown
        // again, it may have missed changes while it was hidden.
        _watchBeneath();
        ++_generation;
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void GlassContainer::_unwatch()
{
    for (const QPointer<QWidget>& w : std::as_const(_watched)) {
        if (w)
            w->removeEventFilter(this);
    }
    _watched.clear();
    for (const QPointer<QWidget>& w : std::as_const(_watchedAbove)) {
        if (w)
            w->removeEventFilter(this);
    }
    _watchedAbove.clear();
    _belowIds.clear();
    _aboveRects.clear();
}

void GlassContainer::_watchBeneath()
{
    _unwatch();
    const QWidget* step = this;
    for (QWidget* level : ancestors(this)) {
        for (QWidget* sib : lowerSiblings(step)) {
            _watched.append(sib);
            _belowIds.append(sib);
        }
        for (QWidget* sib : higherSiblings(step)) {
            _watchedAbove.append(sib);
            if (sib->isVisible())
                _aboveRects.insert(sib, QRect(sib->parentWidget()->mapTo(window(), sib->pos()), sib->size()));
        }
        _watched.append(level);
        step = level;
    }
    for (const QPointer<QWidget>& w : std::as_const(_watched))
        w->installEventFilter(this);
    for (const QPointer<QWidget>& w : std::as_const(_watchedAbove))
        w->installEventFilter(this);
}

bool GlassContainer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && _windowIsCapturing())
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w)
        return false;
    if (w == _params.child) {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            _clipChild();
        return false;
    }
    if (_watchedAbove.contains(w)) {
        // A widget above that comes, goes or moves (a screen that rises as
        // it fades in) has Qt repaint what lies beneath where it was and
        // where it is, which is no change to what lies beneath the panel.
        const auto onWindow = [this, w] {
            const QWidget* parent = w->parentWidget();
            return parent ? QRect(parent->mapTo(window(), w->pos()), w->size()) : QRect();
        };
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            if (const auto was = _aboveRects.constFind(w); was != _aboveRects.cend())
                _uncovered += *was;
            _uncovered += onWindow();
            if (w->isVisible())
                _aboveRects.insert(w, onWindow());
            else
                _aboveRects.remove(w);
            break;
        default:
            break;
        }
        return false;
    }
    const bool isAncestor = w->isAncestorOf(this);
    switch (event->type()) {
    case QEvent::Paint:
        if (_steadyBackdrop)
            break;
        _onBeneathPainted(w, static_cast<QPaintEvent*>(event)->region());
        break;
    case QEvent::ChildAdded:
        // A new widget may later be stacked beneath the panel; keep the
        // watch list whole.
        if (isAncestor && static_cast<QChildEvent*>(event)->child()->isWidgetType())
            _watchBeneath();
        break;
    case QEvent::ChildRemoved:
        // Arrives also while an ancestor is being destroyed, so nothing here
        // walks the tree; the removed widget's Hide has already asked for a
        // repaint. Only a widget that was stacked beneath the panel takes
        // something away from beneath it (not one above, nor a plain object);
        // one above that goes while shown uncovers its place, as a hide does.
        if (const QObject* gone = static_cast<QChildEvent*>(event)->child(); _belowIds.contains(gone))
            ++_generation;
        else if (_aboveRects.contains(gone))
            _uncovered += _aboveRects.take(gone);
        break;
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ZOrderChange:
        if (!isAncestor && !_steadyBackdrop) {
            if (event->type() == QEvent::ZOrderChange)
                _watchBeneath();
            invalidateBackdrop();
        }
        break;
    default:
        break;
    }
    return false;
}

bool GlassContainer::_windowIsCapturing() const
{
    const QList<GlassContainer*> panels = window()->findChildren<GlassContainer*>();
    return std::any_of(panels.begin(), panels.end(), [](const GlassContainer* panel) { return panel->_capturing; });
}

void GlassContainer::_onBeneathPainted(QWidget* widget, const QRegion& region)
{
    // Two panels that lie in each other's backdrop would otherwise take turns
    // invalidating each other for ever: a panel's repaint, and the repaint
    // that Qt makes beneath it, are never taken for a change. A panel so
    // placed misses the other's new look until something else changes.
    if (qobject_cast<GlassContainer*>(widget))
        return;
    const QWidget* win = window();
    const QRegion onWindow = region.translated(widget->mapTo(win, QPoint(0, 0)));
    // A repaint wholly under a panel is what the panel's own repaint (or its
    // child's) makes Qt do to the widgets beneath, and one where the panel
    // stood before it moved is Qt filling what it uncovered; taking either
    // for a change would recapture on every repaint. Only what is repainted
    // past the panels is a change, and only where this panel blurs it: Qt
    // paints a frame's changes together, so a paint event that reaches the
    // panel may carry another widget's change far away.
    QRegion changed = onWindow - _vacated - _uncovered;
    for (const GlassContainer* panel : win->findChildren<GlassContainer*>()) {
        if (panel->isVisible())
            changed -= QRect(panel->mapTo(win, QPoint(0, 0)), panel->size());
    }
    if (!changed.intersects(_captureRect())) {
        // Away from the panel but on the stretch it captured ahead: the
        // panel still looks right where it is, and captures afresh should it
        // move there.
        if (!_backdrop.isNull() && changed.intersects(_backdropRect))
            _backdrop = QImage();
        return;
    }
    invalidateBackdrop();
}

} // namespace tevilo
