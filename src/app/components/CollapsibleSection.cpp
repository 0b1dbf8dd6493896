/*
 * Draws a header button and slides the content beneath it open and shut. A click ends in
 * setOpen(), which builds the content if there is none and starts _reveal; each change of that
 * value repaints the header and runs _relayout(), which turns it into heights. When a closing
 * slide finishes, _destroyContent() lets the content go. The header keeps no state of its own: it
 * reads the title, the open flag and the reveal value from its section.
 */
#include "components/CollapsibleSection.h"

#include "components/Animations.h"
#include "components/ButtonKeys.h"
#include "components/FocusRing.h"
#include "theme/FontLoader.h"
#include "theme/Theme.h"
#include "theme/ThemeColors.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

#include <cmath>

namespace tevilo {
namespace {
constexpr double kIconSize = 20.0;
constexpr double kArrowSize = 24.0;
constexpr double kGap = 12.0;
constexpr double kInset = 4.0;   // keeps the hover fill and focus ring off the glyphs

QColor closedArrow() { return QColor::fromRgba(colors::mediumWhite); }

QFont titleFont()
{
    QFont f = FontLoader::font(QStringLiteral("Outfit"), 500, 12);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    return f;
}
} // namespace

// The header is a button that opens and closes its section; it tells
// assistive technology whether the section is open through `expanded`.
class CollapsibleSection::Header : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(bool expanded READ isExpanded)
public:
    explicit Header(CollapsibleSection* section)
        : QAbstractButton(section)
        , _section(section)
    {
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
        setAccessibleName(section->_title);
        // A mouse click, Space and clickOnReturn() end in the same signal, so this one connection
        // serves them.
        connect(this, &QAbstractButton::clicked, section, &CollapsibleSection::toggle);
    }

    bool isExpanded() const { return _section->isOpen(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect();
        if (underMouse() || isDown()) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, isDown() ? 20 : 12));
            p.drawRoundedRect(r, 8, 8);
        }
        const double t = _section->_reveal->value();
        double x = kInset;
        p.setPen(QColor::fromRgba(colors::strongWhite));
        p.setFont(FontLoader::iconFont(kIconSize));
        p.drawText(QRectF(x, 0, kIconSize, r.height()), Qt::AlignCenter, QString(QChar(_section->_icon)));
        x += kIconSize + kGap;

        const QRectF arrow(r.width() - kInset - kArrowSize, (r.height() - kArrowSize) / 2.0, kArrowSize, kArrowSize);
        p.setFont(titleFont());
        p.setPen(Qt::white);
        // At a width of 76 the arrow starts at 76 - 4 - 24 = 48 and the title at 4 + 20 + 12 = 36,
        // which leaves 48 - 12 - 36 = 0 for the text. Narrower still the difference is negative,
        // hence the floor at zero.
        p.drawText(QRectF(x, 0, std::max(0.0, arrow.left() - kGap - x), r.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, _section->_title);

        // The arrow turns over as the content slides, pointing up when open.
        p.save();
        // With the origin at the arrow's centre the rotation turns the glyph in place, so its
        // rectangle is laid out around (0, 0).
        p.translate(arrow.center());
        p.rotate(180.0 * t);
        p.setPen(_section->arrowColor());
        p.setFont(FontLoader::iconFont(kArrowSize));
        p.drawText(QRectF(-kArrowSize / 2, -kArrowSize / 2, kArrowSize, kArrowSize), Qt::AlignCenter,
                   QString(QChar(icons::expandMore)));
        p.restore();

        if (showsFocusRing(this))
            paintFocusRing(p, r.adjusted(1, 1, -1, -1), 8);
    }

    void keyPressEvent(QKeyEvent* e) override
    {
        // True for a repeated key as well, so a held Return stops here and does not travel on to
        // the parent.
        if (clickOnReturn(this, e))
            return;
        switch (e->key()) {
        case Qt::Key_Space:
        case Qt::Key_Select:
            // The base class only presses the button down here; the click comes when the key is
            // released.
            QAbstractButton::keyPressEvent(e);
            break;
        default:
            // Arrows and the rest go on to the screen's own keys.
            QWidget::keyPressEvent(e);
        }
    }

private:
    CollapsibleSection* _section;
};

// Starts closed, with a reveal value of 0 and the builder not yet called. Members are initialised
// in declaration order: the title is set by the time Header's constructor reads it, but _reveal is
// not, so that constructor must not touch it.
CollapsibleSection::CollapsibleSection(char16_t icon, const QString& title, Builder builder, QWidget* parent)
    : QWidget(parent)
    , _builder(std::move(builder))
    , _icon(icon)
    , _title(title)
    , _accent(QColor::fromRgba(Theme::instance().colors().primary))
    , _header(new Header(this))
    , _clip(new QWidget(this))
    , _reveal(new AnimatedValue(animationMs, 0.0, this))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    _clip->hide();
    connect(_reveal, &AnimatedValue::changed, this, [this] {
        _header->update();
        _relayout();
    });
    // Opening slides finish here too, so the flag decides whether the content goes.
    connect(_reveal, &AnimatedValue::finished, this, [this] {
        if (!_open)
            _destroyContent();
    });
}

CollapsibleSection::~CollapsibleSection() = default;

QWidget* CollapsibleSection::header() const
{
    return _header;
}

void CollapsibleSection::setOpen(bool open)
{
    if (open == _open)
        return;
    _open = open;
    if (open) {
        // A section reopened while it still slides shut has its content yet, and that is used
        // again.
        if (!_content)
            _build();
        _clip->show();
    }
    _reveal->animateTo(open ? 1.0 : 0.0);
    // Without a running slide (animations off) the close is complete now.
    if (!open && !_reveal->isRunning())
        _destroyContent();
    _header->update();
    _relayout();
    QAccessible::State changed;
    // The bits name what has changed, not the new values. Both are set because expanded and
    // collapsed flip together.
    changed.expanded = true;
    changed.collapsed = true;
    QAccessibleStateChangeEvent event(_header, changed);
    QAccessible::updateAccessibility(&event);
    // Sent last, so that a receiver finds the flag and the layout already updated.
    Q_EMIT openChanged(open);
}

void CollapsibleSection::rebuildContent()
{
    if (!_open)
        return;
    // Taken before the old content goes, because the place is looked up again in the new content
    // once that is laid out.
    const int focus = focusPlaceWithin(_content);
    _destroyContent();
    _build();
    _clip->show();
    _relayout();
    restoreFocusPlace(_content, focus);
}

void CollapsibleSection::setAccent(QColor accent)
{
    if (accent == _accent)
        return;
    _accent = accent;
    _header->update();
}

QColor CollapsibleSection::arrowColor() const
{
    return colors::mix(closedArrow(), _accent, _reveal->value());
}

void CollapsibleSection::_build()
{
    // An empty std::function would throw when called. Without a content widget the section still
    // opens, with nothing below its header.
    QWidget* w = _builder ? _builder() : nullptr;
    if (!w)
        return;
    _content = w;
    // setParent() hides a widget, which is why show() has to follow. The filter lets eventFilter()
    // hear of the content's own layout changes.
    w->setParent(_clip);
    w->installEventFilter(this);
    w->show();
}

void CollapsibleSection::_destroyContent()
{
    if (!_content)
        return;
    QWidget* old = _content;
    // Cleared first, so that _relayout() counts no content height and eventFilter() ignores what
    // the outgoing widget still receives.
    _content = nullptr;
    old->removeEventFilter(this);
    old->hide();
    // The content may be the sender of whatever made the owner close or
    // rebuild the section; it goes once that signal has returned.
    old->deleteLater();
    // In a rebuild the section is still open, and the clip stays visible for the new content.
    if (!_open)
        _clip->hide();
    _relayout();
}

double CollapsibleSection::_contentHeight() const
{
    if (!_content)
        return 0.0;
    // heightForWidth() gives -1 for a widget whose height does not depend on its width; the size
    // hint's height counts then.
    return _content->heightForWidth(width()) > 0 ? _content->heightForWidth(width())
                                                  : _content->sizeHint().height();
}

// The content keeps its full height while the clip around it grows, so the slide uncovers it from
// the top without squeezing it. With 200 pixels of content and a reveal value of 0.25 the clip is
// 50 high and the section 48 + 50 = 98.
void CollapsibleSection::_relayout()
{
    _header->setGeometry(0, 0, width(), headerHeight);
    const double full = _contentHeight();
    const int shown = int(std::lround(full * _reveal->value()));
    _clip->setGeometry(0, headerHeight, width(), shown);
    if (_content)
        _content->setGeometry(0, 0, width(), int(std::lround(full)));
    // Only the revealed part counts toward the owner's layout.
    setFixedHeight(headerHeight + shown);
    updateGeometry();
}

QSize CollapsibleSection::sizeHint() const
{
    const int contentW = _content ? _content->sizeHint().width() : 0;
    // The header's fixed parts take 8 + 20 + 24 + 24 = 76, and 80 more give the title some room,
    // so the hint is at least 156 wide.
    const int w = std::max(contentW, int(kInset * 2 + kIconSize + kGap * 2 + kArrowSize + 80));
    return {w, headerHeight + int(std::lround(_contentHeight() * _reveal->value()))};
}

QSize CollapsibleSection::minimumSizeHint() const
{
    return {int(kInset * 2 + kIconSize + kGap * 2 + kArrowSize), sizeHint().height()};
}

void CollapsibleSection::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A new width can change the content's height. The height set in _relayout() may lead back
    // here, but with the same numbers, so it settles.
    _relayout();
}

bool CollapsibleSection::eventFilter(QObject* watched, QEvent* event)
{
    // Content whose own layout grows or shrinks moves the section's end.
    if (watched == _content && event->type() == QEvent::LayoutRequest)
        _relayout();
    // The event still reaches the content; the filter only listens.
    return QWidget::eventFilter(watched, event);
}

} // namespace tevilo

#include "CollapsibleSection.moc"
