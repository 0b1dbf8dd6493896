#include "ReaderScreen.h"

#include "FontLoader.h"
#include "Navigator.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tevilo {

ReaderScreen::ReaderScreen(const QString& text, QWidget* parent)
    : ReaderScreen(text, preciseTimerClockFactory(), parent)
{
}

ReaderScreen::ReaderScreen(const QString& text, ClockFactory clocks, QWidget* parent)
    : QWidget(parent)
    , _state(std::make_unique<ReaderScreenState>(text, std::move(clocks)))
{
    setObjectName(QStringLiteral("ReaderScreen"));
    setFocusPolicy(Qt::StrongFocus);
    _state->setup();
    _state->setRebuild([this] { rebuild(); });
}

ReaderScreen::~ReaderScreen()
{
    _state->dispose();
}

void ReaderScreen::close()
{
    _state->dispose();
    if (Navigator* nav = Navigator::of(this))
        nav->remove(this);
}

void ReaderScreen::rebuild()
{
    update();
}

void ReaderScreen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0.0, QColor::fromRgba(backgroundTop));
    g.setColorAt(1.0, QColor::fromRgba(backgroundBottom));
    p.fillRect(rect(), g);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor::fromRgba(_state->_highlightColor));
    p.setFont(FontLoader::font(_state->_fontFamily, 400, _state->_fontSize));
    p.drawText(rect(), Qt::AlignCenter, _state->currentWord());
    if (_state->_controlsVisible) {
        p.setFont(FontLoader::font(QStringLiteral("Outfit"), 500, 14));
        p.setPen(QColor(255, 255, 255, 150));
        p.drawText(rect().adjusted(0, 0, 0, -24), Qt::AlignHCenter | Qt::AlignBottom,
                   QStringLiteral("Paused. Tap to resume; Esc for a new session."));
    }
}

void ReaderScreen::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (_state->_controlsVisible)
        _state->_dismissControlsAndPlay();
    else
        _state->_togglePlayPause();
}

void ReaderScreen::keyPressEvent(QKeyEvent* event)
{
    // A temporary way back to the start screen until the control panel lands.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace tevilo
