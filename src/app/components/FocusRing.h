#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;
class QWidget;

namespace tevilo {

// The keyboard focus mark that every custom control draws: a light ring that
// reads on the dark glass whatever the accent colour is.
QColor focusRingColor();
// True when `widget` has the focus and the user is working with the keyboard:
// the ring shows after Tab or any other key, and goes with a press of the
// mouse, so that a clicked control is not left ringed.
bool showsFocusRing(const QWidget* widget);
bool keyboardFocusVisible();
void paintFocusRing(QPainter& p, const QRectF& rect, double radius);
void paintFocusRing(QPainter& p, const QPainterPath& shape);

// Content that is rebuilt while the user works in it (a sheet, an open
// section) would drop the keyboard focus with the old widgets. These find the
// focused widget's place among the focusable widgets under `root` and give the
// focus to the widget at the same place in the new content.
int focusPlaceWithin(const QWidget* root);
void restoreFocusPlace(QWidget* root, int place);
// The focusable widget at that place under `root`, or none.
QWidget* focusableAt(QWidget* root, int place);

} // namespace tevilo
