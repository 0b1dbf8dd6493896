#include "components/Dialog.h"

#include "components/Animations.h"
#include "components/RaisedButton.h"
#include "components/Shadow.h"
#include "theme/Theme.h"
#include "theme/ThemeColors.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tevilo {
namespace {
constexpr int kPadding = 24;
constexpr int kTitleGap = 16;
constexpr int kActionsGap = 24;
constexpr int kMinWidth = 280;

// The dialog surface: the theme's surface lifted by a tint of the primary,
// as the design's elevated surfaces are.
QColor cardColor()
{
    const ColorScheme& c = Theme::instance().colors();
    const QColor s = QColor::fromRgba(c.surface), p = QColor::fromRgba(c.primary);
    constexpr double tint = 0.11;
    return QColor::fromRgbF(float(s.redF() + (p.redF() - s.redF()) * tint),
                            float(s.greenF() + (p.greenF() - s.greenF()) * tint),
                            float(s.blueF() + (p.blueF() - s.blueF()) * tint));
}

// A scroll area as tall as its content wants: Qt's own caps its hint at a
// couple of dozen lines, which would scroll a picker that fits.
class ContentScroll : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override
    {
        if (!widget())
            return QScrollArea::sizeHint();
        const QSize h = widget()->sizeHint();
        return {h.width() + verticalScrollBar()->sizeHint().width(), h.height()};
    }
};
} // namespace

class Dialog::Card : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
        p.fillPath(path, cardColor());
    }
};

Dialog* Dialog::open(QWidget* host, const QString& title, QWidget* content)
{
    auto* dialog = new Dialog(host, title, content);
    dialog->present();
    return dialog;
}

Dialog::Dialog(QWidget* host, const QString& title, QWidget* content)
    : ModalOverlay(host, fadeMs)
    , _title(title)
    , _content(content)
    , _card(new Card(this))
    , _scroll(new ContentScroll)
    , _actions(new QHBoxLayout)
{
    setAccessibleName(title);
    auto* column = new QVBoxLayout(_card);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(0);

    auto* heading = new QLabel(title);
    _heading = heading;
    const TextStyle& ts = Theme::instance().text(TextRole::HeadlineSmall);
    heading->setFont(ts.font());
    QPalette pal = heading->palette();
    pal.setColor(QPalette::WindowText, QColor::fromRgba(ts.color));
    heading->setPalette(pal);
    column->addWidget(heading);
    column->addSpacing(kTitleGap);

    _scroll->setFrameShape(QFrame::NoFrame);
    // Tab goes from control to control; the area around them is no stop.
    _scroll->setFocusPolicy(Qt::NoFocus);
    _scroll->setWidgetResizable(true);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setAutoFillBackground(false);
    _scroll->viewport()->setAutoFillBackground(false);
    _scroll->setStyleSheet(colors::scrollBarStyleSheet(QStringLiteral("QScrollArea"), false));
    if (content) {
        content->installEventFilter(this);
        _scroll->setWidget(content);
        // setWidget() turns the fill on; the card's colour must show through.
        content->setAutoFillBackground(false);
    }
    column->addWidget(_scroll, 1);

    _actions->setContentsMargins(0, kActionsGap, 0, 0);
    _actions->setSpacing(8);
    _actions->addStretch(1);
    column->addLayout(_actions);

    // The card fades in with the barrier; the effect goes once it is in, so
    // that the content is not drawn through an offscreen copy while in use.
    auto* fade = new QGraphicsOpacityEffect(_card);
    fade->setOpacity(0.0);
    _card->setGraphicsEffect(fade);
    connect(presenceValue(), &AnimatedValue::changed, this, [this](double v) {
        if (auto* e = qobject_cast<QGraphicsOpacityEffect*>(_card->graphicsEffect()))
            e->setOpacity(v);
    });
    connect(presenceValue(), &AnimatedValue::finished, this, [this] {
        if (!isClosing())
            _card->setGraphicsEffect(nullptr);
    });
    if (!Animations::enabled())
        _card->setGraphicsEffect(nullptr);
}

bool Dialog::eventFilter(QObject* watched, QEvent* event)
{
    // A content's hint settles once it is polished and shown, after the card
    // was first placed; the card follows once the events at hand are done.
    if (watched == _content && !_relayoutQueued
        && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)) {
        _relayoutQueued = true;
        QMetaObject::invokeMethod(this, [this] {
            _relayoutQueued = false;
            layoutPanel();
        }, Qt::QueuedConnection);
    }
    return ModalOverlay::eventFilter(watched, event);
}

QWidget* Dialog::card() const
{
    return _card;
}

QWidget* Dialog::panel() const
{
    return _card;
}

RaisedButton* Dialog::addRaisedAction(const QString& label)
{
    const ColorScheme& c = Theme::instance().colors();
    RaisedButton::Style style;
    QColor bg = cardColor().lighter(135);
    style.background = bg;
    style.foreground = QColor::fromRgba(c.primary);
    style.font = Theme::instance().text(TextRole::LabelLarge).font();
    style.elevation = 1.0;
    auto* button = new RaisedButton(label, style);
    addAction(button, true);
    return button;
}

void Dialog::addAction(QAbstractButton* button, bool closes)
{
    _actions->addWidget(button);
    // A widget added to a shown layout is shown only later, and counts for
    // nothing in the card's size until then.
    button->show();
    if (closes)
        connect(button, &QAbstractButton::clicked, this, &ModalOverlay::close, Qt::QueuedConnection);
    layoutPanel();
}

void Dialog::layoutPanel()
{
    if (!_card || !_heading)
        return;
    // The card's size is added up from its parts' hints, read afresh: the
    // card's layout caches the content's hint, and a content that settles
    // after it is shown (fonts, a picker turned to the window's orientation)
    // never tells that cache.
    const QSize scroll = _scroll->sizeHint();
    const QSize title = _heading->sizeHint();
    const QSize actions = _actions->sizeHint();
    const QSize hint(std::max({scroll.width(), title.width(), actions.width()}) + 2 * kPadding,
                     2 * kPadding + title.height() + kTitleGap + scroll.height() + actions.height());
    const int maxW = std::max(0, width() - 2 * insetH);
    const int maxH = std::max(0, height() - 2 * insetV);
    const int w = std::min(std::max(hint.width(), kMinWidth), maxW);
    int contentH = scroll.height();
    if (_content && _content->hasHeightForWidth()) {
        // Content that trades height for width (the picker) is measured at
        // the width the card gives it, less the scroll bar if it will need one.
        const int inner = std::max(0, w - 2 * kPadding);
        const int room = maxH - (2 * kPadding + title.height() + kTitleGap + actions.height());
        contentH = _content->heightForWidth(inner);
        if (contentH > room)
            contentH = _content->heightForWidth(std::max(0, inner - _scroll->verticalScrollBar()->sizeHint().width()));
    }
    const int h = std::min(2 * kPadding + title.height() + kTitleGap + contentH + actions.height(), maxH);
    _card->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
}

} // namespace tevilo
