#include "screens/reader/ReaderScreen.h"

#include "components/Animations.h"
#include "components/GlassContainer.h"
#include "components/ModalOverlay.h"
#include "components/Shadow.h"
#include "Navigator.h"
#include "screens/reader/CloseButton.h"
#include "screens/reader/ControlsPanel.h"
#include "screens/reader/ReaderStyle.h"
#include "screens/reader/SidePanel.h"
#include "screens/reader/WordDisplay.h"
#include "screens/reader/WordStyle.h"
#include "theme/ThemeColors.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace tevilo {

using namespace readerstyle;

namespace {
// A press and release this close together is a tap, not a drag.
constexpr int kTapSlop = 18;

// The glass panels over the reader (the bottom panel, a sheet's) blur what
// the reader paints beneath them: whatever it repaints, it tells them of.
void backdropChanged(QWidget* screen, const QRegion& changed)
{
    if (changed.isEmpty())
        return;
    const QRegion onWindow = changed.translated(screen->mapTo(screen->window(), QPoint(0, 0)));
    for (GlassContainer* glass : screen->findChildren<GlassContainer*>()) {
        if (glass->isVisible())
            glass->invalidateBackdrop(onWindow);
    }
}
} // namespace

ReaderScreen::ReaderScreen(const QString& text, QWidget* parent)
    : ReaderScreen(text, preciseTimerClockFactory(), parent)
{
}

ReaderScreen::ReaderScreen(const QString& text, ClockFactory clocks, QWidget* parent)
    : QWidget(parent)
    , _state(std::make_unique<ReaderScreenState>(text, std::move(clocks)))
    , _guideOpacity(new AnimatedValue(guideFadeMs, 1.0, this))
    , _closeOpacity(new AnimatedValue(closeFadeMs, 0.0, this))
    , _panelShown(new AnimatedValue(panelSlideMs, 0.0, this))
{
    setObjectName(QStringLiteral("ReaderScreen"));
    // The reader takes no keys of its own; only the panel's controls do.
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    _state->setup();

    _word = new WordDisplay(this);
    _close = new CloseButton(this);
    connect(_close, &QAbstractButton::clicked, this, [this] { _state->dismissControlsAndPlay(); });

    connect(_guideOpacity, &AnimatedValue::changed, this, [this] {
        update(guideRect());
        backdropChanged(this, guideRect());
    });
    connect(_closeOpacity, &AnimatedValue::changed, _close, &CloseButton::setOpacity);
    connect(_closeOpacity, &AnimatedValue::changed, this, [this] { backdropChanged(this, _close->geometry()); });
    connect(_panelShown, &AnimatedValue::changed, this, [this] { placePanels(); });

    _state->setRebuild([this] { rebuild(); });
}

ReaderScreen::~ReaderScreen()
{
    _state->dispose();
}

bool ReaderScreen::isWideWidth(double width)
{
    return width > wideThreshold;
}

double ReaderScreen::_portraitControlsHeight() const
{
    return readerstyle::portraitControlsHeight(window() ? window()->height() : height());
}

QWidget* ReaderScreen::controlsArea() const
{
    if (_side)
        return _side;
    return _bottom;
}

double ReaderScreen::guideOpacity() const { return _guideOpacity->value(); }
double ReaderScreen::closeOpacity() const { return _closeOpacity->value(); }
double ReaderScreen::panelShown() const { return _panelShown->value(); }

double ReaderScreen::progressWidth() const
{
    return _state->progress() * width();
}

void ReaderScreen::close()
{
    _state->dispose();
    if (Navigator* nav = Navigator::of(this))
        nav->remove(this);
}

QWidget* ReaderScreen::_buildControlsContent(bool wide)
{
    return new ControlsPanel(this, wide);
}

void ReaderScreen::buildArrangement()
{
    delete _side;
    delete _bottom;
    _controlsContent = _buildControlsContent(_wide);
    if (_wide) {
        _side = new SidePanel(_controlsContent, this);
        _side->show();
    } else {
        auto* scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Tab goes to the controls, not to the invisible frame around them.
        scroll->setFocusPolicy(Qt::NoFocus);
        // The thin bar of the font list, so it stays clear of the rounded
        // corner and matches the other lists on glass.
        scroll->setStyleSheet(colors::scrollBarStyleSheet(QStringLiteral("QScrollArea")));
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(panelPadding, panelPadding, panelPadding, bottomPanelPaddingBottom);
        column->setSpacing(0);
        column->addWidget(_controlsContent);
        column->addStretch(1);
        scroll->setWidget(body);
        body->setAutoFillBackground(false);
        scroll->viewport()->setAutoFillBackground(false);
        GlassContainer::Params p;
        p.child = scroll;
        p.blur = bottomPanelBlur;
        p.opacity = 0.2;
        p.color = QColor::fromRgba(panelTint);
        p.borderRadius = CornerRadii::top(bottomPanelRadius);
        p.padding = QMarginsF(0, 0, 0, 0);
        _bottom = new GlassContainer(p, this);
        _bottom->setAttribute(Qt::WA_NoMousePropagation);
        _bottom->show();
    }
    // The close button lies over the side panel; the bottom panel covers it.
    if (_wide)
        _close->raise();
    else
        _bottom->raise();
    // A sheet or dialog open over the reader stays above the new panels,
    // each where it was among the others.
    for (ModalOverlay* layer : findChildren<ModalOverlay*>(Qt::FindDirectChildrenOnly))
        layer->raise();
    placePanels();
}

void ReaderScreen::placePanels()
{
    const double shown = _panelShown->value();
    if (_side) {
        const int x = width() - sidePanelWidth + int(std::lround((1.0 - shown) * sidePanelWidth));
        const QRect old = _side->geometry();
        _side->setGeometry(x, 0, sidePanelWidth, height());
        _side->setVisible(shown > 0.0);
        // the shadow to the panel's left is painted by the screen
        const int reach = int(std::ceil(_sideShadow.reach())) + 1;
        const QRect shadow = old.adjusted(-reach, 0, 0, 0) | _side->geometry().adjusted(-reach, 0, 0, 0);
        update(shadow);
        backdropChanged(this, shadow);
    }
    if (_bottom) {
        const int h = int(std::lround(_portraitControlsHeight()));
        const int y = height() - h + int(std::lround((1.0 - shown) * h));
        _bottom->setGeometry(0, y, width(), h);
        _bottom->setVisible(shown > 0.0);
    }
}

void ReaderScreen::placeClose()
{
    _close->move(width() - closeInset - closeIconSize - closeTouchPadding, closeInset - closeTouchPadding);
}

void ReaderScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    _word->setGeometry(rect());
    placeClose();
    const bool wide = isWideWidth(width());
    if (!_built || wide != _wide) {
        // The first build and a change of arrangement place everything at
        // once, without a slide or a fade.
        _wide = wide;
        const bool first = !_built;
        _built = true;
        _panelShown->jumpTo(_state->controlsVisible() ? 1.0 : 0.0);
        if (first) {
            _closeOpacity->jumpTo(_state->controlsVisible() ? 1.0 : 0.0);
            _guideOpacity->jumpTo(_state->showGuides() ? 1.0 : 0.0);
        }
        buildArrangement();
        rebuild();
    } else {
        placePanels();
    }
}

QRect ReaderScreen::guideRect() const
{
    return guideRect(_state->fontSize(), _reticle);
}

QRect ReaderScreen::guideRect(double fontSize, const ReticlePainter& reticle) const
{
    // The bars stand half the gap plus their height from the centre line,
    // the reticle as far as it says; two more pixels hold the half-pixel
    // centre and the lines' width.
    const double bars = fontSize * guideGapPerFontSize / 2 + guideBarHeight;
    const int reach = int(std::ceil(std::max(bars, reticle.reach()))) + 2;
    const int y0 = height() / 2;
    return QRect(0, y0 - reach, width(), 2 * reach + 1);
}

QRect ReaderScreen::progressRect(double fraction) const
{
    return QRect(0, 0, int(std::ceil(fraction * width())) + 1, int(progressHeight));
}

void ReaderScreen::rebuild()
{
    if (!_built)
        return;
    const ReaderScreenState& s = *_state;
    QRegion changed; // what is repainted, for the glass panels over it

    const QString wordBefore = _word->word();
    const WordStyle styleBefore = _word->style();
    const QRect paintedBefore = _word->paintedRect();
    _word->setWord(s.currentWord(), WordStyle::fromState(s));
    if (_word->word() != wordBefore || !(_word->style() == styleBefore))
        changed += paintedBefore | _word->paintedRect();

    // The bar repaints when it grows or shrinks, and when the highlight
    // colour it is drawn in changes (a colour picked while paused shows at once).
    const double progress = s.progress();
    if (progress != _shownProgress || s.highlightColor() != _shownHighlight) {
        update(progressRect(std::max(progress, _shownProgress)));
        changed += progressRect(std::max(progress, _shownProgress));
        _shownProgress = progress;
        _shownHighlight = s.highlightColor();
    }

    const ReticlePainter next(QColor::fromRgba(reticleColor), _wide || s.controlsVisible(), 0.5);
    if (next.shouldRepaint(_reticle) || s.fontSize() != _shownFontSize) {
        // Both what was drawn and what will be.
        const QRect guides = guideRect(_shownFontSize, _reticle).united(guideRect(s.fontSize(), next));
        update(guides);
        changed += guides;
        _reticle = next;
        _shownFontSize = s.fontSize();
    }
    backdropChanged(this, changed);
    _guideOpacity->animateTo(s.showGuides() ? 1.0 : 0.0);
    _closeOpacity->animateTo(s.controlsVisible() ? 1.0 : 0.0);
    _panelShown->animateTo(s.controlsVisible() ? 1.0 : 0.0);
    if (!Animations::enabled())
        placePanels();
    // The panel is off screen while playing; it catches up when it shows.
    if (auto* panel = qobject_cast<ControlsPanel*>(_controlsContent.data()); panel && (s.controlsVisible() || _panelShown->value() > 0.0))
        panel->sync();
}

void ReaderScreen::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const QRect dirty = event->rect();
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0.0, QColor::fromRgba(backgroundTop));
    g.setColorAt(1.0, QColor::fromRgba(backgroundBottom));
    p.fillRect(dirty, g);

    // Guide layer: the two bars around the word and the reticle.
    const double opacity = _guideOpacity->value();
    if (opacity > 0.0 && dirty.intersects(guideRect())) {
        p.save();
        p.setOpacity(opacity);
        p.setRenderHint(QPainter::Antialiasing, false);
        const double cx = width() / 2.0;
        const double cy = height() / 2.0;
        const double gap = _state->fontSize() * guideGapPerFontSize;
        const QColor bar = QColor::fromRgba(guideBarColor);
        p.fillRect(QRectF(cx - guideBarWidth / 2, cy - gap / 2 - guideBarHeight, guideBarWidth, guideBarHeight), bar);
        p.fillRect(QRectF(cx - guideBarWidth / 2, cy + gap / 2, guideBarWidth, guideBarHeight), bar);
        _reticle.paint(p, QSizeF(size()));
        p.restore();
    }

    // Progress bar along the top edge.
    const double filled = progressWidth();
    if (filled > 0.0 && dirty.top() < progressHeight)
        p.fillRect(QRectF(0, 0, filled, progressHeight), QColor::fromRgba(_state->highlightColor()));

    // The side panel's shadow falls on the reading area to its left.
    if (_side && _side->isVisible()) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setClipRect(QRect(0, 0, _side->x(), height()));
        _sideShadow.paint(p, QRectF(_side->geometry()));
    }
}

void ReaderScreen::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        _pressed = true;
        _pressAt = event->position().toPoint();
    }
}

void ReaderScreen::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !_pressed)
        return;
    _pressed = false;
    if ((event->position().toPoint() - _pressAt).manhattanLength() <= kTapSlop && rect().contains(event->position().toPoint()))
        _state->tapReadingArea();
}


} // namespace tevilo
