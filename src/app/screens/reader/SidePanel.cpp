/*
 * Wraps a content widget made by the caller in a captioned, scrolling column and paints the
 * column's backing itself. The scroll area, its viewport and the body are kept unfilled, so the
 * one fill drawn in paintEvent shows behind the controls.
 */
#include "screens/reader/SidePanel.h"

#include "screens/reader/ReaderStyle.h"
#include "theme/Theme.h"

#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tevilo {

using namespace readerstyle;

SidePanel::SidePanel(QWidget* content, QWidget* parent)
    : QWidget(parent)
    , _content(content)
{
    setObjectName(QStringLiteral("SidePanel"));
    setAttribute(Qt::WA_NoMousePropagation);
    setAttribute(Qt::WA_OpaquePaintEvent, false);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(1, 0, 0, 0); // the hairline stays uncovered
    _scroll = new QScrollArea;
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setWidgetResizable(true);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes to the controls, not to the invisible frame around them.
    _scroll->setFocusPolicy(Qt::NoFocus);
    _scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    outer->addWidget(_scroll);

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    // One pixel less on the left, because the outer layout already gives one to the hairline: 1 +
    // 23 makes the same 24 as on the right.
    column->setContentsMargins(panelPadding - 1, panelPadding, panelPadding, panelPadding);
    column->setSpacing(0);
    auto* caption = new QLabel(tr("CONTROLS"));
    TextStyle cs = Theme::instance().text(TextRole::BodyMedium);
    cs.letterSpacing = captionSpacing;
    caption->setFont(cs.font());
    QPalette cp = caption->palette();
    cp.setColor(QPalette::WindowText, QColor::fromRgba(captionColor));
    caption->setPalette(cp);
    column->addWidget(caption);
    column->addSpacing(captionGap);
    column->addWidget(content);
    column->addSpacing(captionGap);
    column->addStretch(1);
    _scroll->setWidget(body);
    // Has to follow setWidget, which turns the body's background fill on.
    body->setAutoFillBackground(false);
    _scroll->viewport()->setAutoFillBackground(false);
}

void SidePanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgba(sidePanelFill));
    // Drawn after the fill: the border colour is mostly transparent and blends over it.
    p.fillRect(QRect(0, 0, 1, height()), QColor::fromRgba(sidePanelBorder));
}

} // namespace tevilo
