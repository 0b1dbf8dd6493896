#include "FocusRing.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace tevilo {

QColor focusRingColor()
{
    return QColor(255, 255, 255, 190);
}

void paintFocusRing(QPainter& p, const QRectF& rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    paintFocusRing(p, path);
}

void paintFocusRing(QPainter& p, const QPainterPath& shape)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(focusRingColor(), 2.0));
    p.drawPath(shape);
    p.restore();
}

namespace {
QList<QWidget*> focusables(const QWidget* root)
{
    QList<QWidget*> out;
    const auto children = root->findChildren<QWidget*>();
    for (QWidget* w : children)
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled())
            out.append(w);
    return out;
}
} // namespace

int focusPlaceWithin(const QWidget* root)
{
    const QWidget* focused = QApplication::focusWidget();
    if (!root || !focused || !root->isAncestorOf(focused))
        return -1;
    return int(focusables(root).indexOf(const_cast<QWidget*>(focused)));
}

void restoreFocusPlace(QWidget* root, int place)
{
    if (!root || place < 0)
        return;
    const QList<QWidget*> list = focusables(root);
    if (place < list.size())
        list[place]->setFocus(Qt::OtherFocusReason);
}

} // namespace tevilo
