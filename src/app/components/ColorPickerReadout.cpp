/*
 * Draws the selector of the colour format and the columns of values. A choice makes a round trip:
 * a click or key in a Segment calls onChoose with an index, and the selection changes only when
 * Selector::setCurrent() is called, which moves the check mark, the tab stop and the focus
 * together. Values just paints the two lists it holds, so whoever changes them must also ask for a
 * repaint.
 */
#include "components/ColorPickerReadout.h"

#include "components/FocusRing.h"
#include "theme/Theme.h"
#include "theme/ThemeColors.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace tevilo::colorpicker {

namespace {

// Indexed by Segment::index, in the order of ColorPicker::Readout; the key handling and the
// selector's loop count on three entries.
const char* const kModeNames[] = {"RGB", "HSV", "HSL"};

} // namespace

// `i` must be 0 to 2, as it picks the name, and the parent must exist, since the focus handlers
// repaint it.
Segment::Segment(int i, QWidget* parent)
    : QAbstractButton(parent)
    , index(i)
{
    setCheckable(true);
    setAutoExclusive(true);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(QLatin1String(kModeNames[i]));
}

void Segment::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF s = rect();
    // At a height of 28 this is 13.5, the radius of the selector's outline; the highlight, inset
    // by 2, gets 11.5 and so runs parallel to it.
    const double rad = (height() - 1.0) / 2;
    if (isChecked()) {
        QPainterPath path;
        path.addRoundedRect(s.adjusted(2, 2, -2, -2), rad - 2, rad - 2);
        p.fillPath(path, QColor(255, 255, 255, 40));
    }
    p.setFont(Theme::instance().text(TextRole::LabelMedium).font());
    p.setPen(isChecked() ? QColor(Qt::white) : QColor::fromRgba(colors::mediumWhite));
    p.drawText(s, Qt::AlignCenter, QLatin1String(kModeNames[index]));
}

// Called by QAbstractButton on a click. The base version would toggle the check mark; without it
// the mark stays put until setCurrent() runs.
void Segment::nextCheckState()
{
    // The picker pushes the format it takes; a click only asks.
    if (onChoose)
        onChoose(index);
}

// Unused keys go to QWidget, past QAbstractButton, whose own handling of Space and the arrows
// would compete with this one. The arrows stop at the ends, while Space and Return wrap from 2 to
// 0.
void Segment::keyPressEvent(QKeyEvent* e)
{
    // Space and Return step on to the next format, the arrows to the
    // neighbouring one; the focus follows the chosen segment.
    if (e->key() == Qt::Key_Left && index > 0 && onChoose)
        onChoose(index - 1);
    else if (e->key() == Qt::Key_Right && index < 2 && onChoose)
        onChoose(index + 1);
    else if ((e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && onChoose)
        onChoose((index + 1) % 3);
    else
        QWidget::keyPressEvent(e);
}

void Segment::keyReleaseEvent(QKeyEvent* e)
{
    // Skips QAbstractButton as the key press does, since there a released Space completes a click.
    QWidget::keyReleaseEvent(e);
}

// The ring goes round the whole selector, which the selector draws.
void Segment::focusInEvent(QFocusEvent* e)
{
    parentWidget()->update();
    QAbstractButton::focusInEvent(e);
}

void Segment::focusOutEvent(QFocusEvent* e)
{
    parentWidget()->update();
    QAbstractButton::focusOutEvent(e);
}

Selector::Selector()
{
    setAccessibleName(QCoreApplication::translate("ColorPicker", "Colour value format"));
    // The size comes first because the segments below take their height from it.
    setFixedSize(3 * kSegment, 28);
    for (int i = 0; i < 3; ++i) {
        auto* s = new Segment(i, this);
        s->setGeometry(i * kSegment, 0, kSegment, height());
        segments.append(s);
    }
    setFocusProxy(segments.first());
}

// `current` must be 0 to 2, as it indexes the segments directly.
void Selector::setCurrent(int current)
{
    for (Segment* s : segments) {
        // Only the chosen segment is reached by Tab; the others still take focus from a click.
        s->setFocusPolicy(s->index == current ? Qt::StrongFocus : Qt::ClickFocus);
        // An auto-exclusive group refuses to uncheck its checked button, so going from 0 to 2 the
        // first segment goes out only when the last is checked.
        s->setChecked(s->index == current);
    }
    setFocusProxy(segments[current]);
    // The focus follows the chosen segment, as the arrows move it.
    if (QWidget* f = focusWidget(); f && f != segments[current] && isAncestorOf(f))
        segments[current]->setFocus(Qt::OtherFocusReason);
}

void Selector::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the one-pixel line on whole pixels and keeps it inside the
    // widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double rad = r.height() / 2;
    p.setPen(QPen(QColor(255, 255, 255, 50), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, rad, rad);
    const bool ringed = std::any_of(segments.begin(), segments.end(), [](const Segment* s) { return showsFocusRing(s); });
    if (ringed)
        paintFocusRing(p, r.adjusted(-1, -1, 1, 1), rad + 1);
}

Values::Values()
{
    setAccessibleName(QCoreApplication::translate("ColorPicker", "Colour values"));
}

void Values::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int n = int(values.size());
    // An empty list would divide by zero below.
    if (n == 0)
        return;
    const double w = double(width()) / n;
    const QFont cap = Theme::instance().text(TextRole::LabelSmall).font();
    const QFont val = Theme::instance().text(TextRole::BodyMedium).font();
    for (int i = 0; i < n; ++i) {
        const QRectF col(i * w, 0, w, height());
        p.setFont(cap);
        p.setPen(QColor::fromRgba(colors::mediumWhite));
        // Caption and value meet at mid-height, one resting on the line and the other hanging from
        // it. A caption list shorter than the values gives empty text, as value() checks its
        // index.
        p.drawText(col.adjusted(0, 0, 0, -height() / 2.0), Qt::AlignHCenter | Qt::AlignBottom, captions.value(i));
        p.setFont(val);
        p.setPen(Qt::white);
        p.drawText(col.adjusted(0, height() / 2.0, 0, 0), Qt::AlignHCenter | Qt::AlignTop, values.value(i));
    }
}

} // namespace tevilo::colorpicker
