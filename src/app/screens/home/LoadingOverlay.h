#pragma once

#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

namespace tevilo {

class GlassContainer;

// A white indeterminate circular progress indicator: an arc that turns and
// breathes while it is shown.
class Spinner : public QWidget
{
    Q_OBJECT
public:
    explicit Spinner(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {40, 40}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QVariantAnimation _turn;
};

// The processing overlay of an import: black at 70 % over the whole screen,
// taking every press, with a frosted card holding the spinner and
// "Processing...". Veil, card and spinner come together in its first frame.
// It holds the keyboard while it stands, and when it is hidden to go, hands
// the focus back to the widget that had it (the field, say), so that typing
// goes on there.
class LoadingOverlay : public QWidget
{
    Q_OBJECT
public:
    explicit LoadingOverlay(QWidget* parent);
    GlassContainer* card() const { return _card; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool) override { return true; }

private:
    void fit();
    GlassContainer* _card;
    QPointer<QWidget> _focusBefore;
};

} // namespace tevilo
