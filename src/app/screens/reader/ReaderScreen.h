#pragma once

#include "ReaderScreenState.h"

#include <QWidget>

#include <memory>

namespace tevilo {

// The reading screen: the word at the focus point, played and paused by taps.
// It owns the reader's record; every change of the record rebuilds it.
class ReaderScreen : public QWidget
{
    Q_OBJECT
public:
    explicit ReaderScreen(const QString& text, QWidget* parent = nullptr);
    // With the clock that playback runs on (the product's is the precise timer).
    ReaderScreen(const QString& text, ClockFactory clocks, QWidget* parent = nullptr);
    ~ReaderScreen() override;

    ReaderScreenState& state() { return *_state; }
    const ReaderScreenState& state() const { return *_state; }

    // Leaves the reader: the clock stops and the start screen shows again.
    void close();

    static constexpr QRgb backgroundTop = 0xFF05070B;
    static constexpr QRgb backgroundBottom = 0xFF101A23;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void rebuild();

    std::unique_ptr<ReaderScreenState> _state;
};

} // namespace tevilo
