#pragma once

#include "components/ModalOverlay.h"

#include <QColor>

#include <functional>

namespace tevilo {

// A modal bottom sheet over a host widget (the reader screen): it rises from
// the bottom edge over a darkened barrier and closes on a tap on the barrier,
// on a downward drag past a third of its height or a quick downward flick, on
// Escape, or through close().
//
// Its content comes from a builder that receives `rebuild`: calling it builds
// the content afresh (after the owner's values changed) while the sheet stays
// open. The old content is deleted once the signal that asked has returned.
class BottomSheet : public ModalOverlay
{
    Q_OBJECT
public:
    using Rebuild = std::function<void()>;
    using Builder = std::function<QWidget*(const Rebuild& rebuild)>;

    struct Style {
        // The sheet's own fill under its content; content that brings its own
        // panel (a glass pane) asks for none.
        QColor background = QColor(0x14, 0x18, 0x1F);
        double topRadius = 28.0;
        int maxWidth = 640;
        // The share of the host's height that the sheet may take at most.
        double maxHeightFraction = 9.0 / 16.0;
    };

    // Opens a sheet over `host`; it deletes itself after closing.
    static BottomSheet* open(QWidget* host, Builder builder, const Style& style);
    static BottomSheet* open(QWidget* host, Builder builder) { return open(host, std::move(builder), Style{}); }

    void rebuild();
    QWidget* content() const { return _content; }
    QWidget* sheet() const;

    static constexpr int slideMs = 250;
    // Flicks faster than this (logical pixels per second) close the sheet.
    static constexpr double flickSpeed = 700.0;

protected:
    QWidget* panel() const override;
    void layoutPanel() override;
    void panelPress(QMouseEvent* event) override;
    void panelMove(QMouseEvent* event) override;
    void panelRelease(QMouseEvent* event) override;

private:
    BottomSheet(QWidget* host, Builder builder, const Style& style);
    int _sheetHeight() const;

    class Sheet;
    Builder _builder;
    Style _style;
    Sheet* _sheet;
    QWidget* _content = nullptr;

    // The drag: how far down the user has pulled the sheet.
    double _dragStartY = 0.0;
    double _dragOffset = 0.0;
    double _lastY = 0.0;
    double _speed = 0.0;
    quint64 _lastMoveAt = 0; // the last press or move, by the event's time in ms
    bool _dragging = false;
};

// Holds one child in a box whose height may not exceed `maxHeight`; its
// height may fall to 0, its width is not constrained.
class HeightConstrainedContainer : public QWidget
{
    Q_OBJECT
public:
    HeightConstrainedContainer(QWidget* child, double maxHeight, QWidget* parent = nullptr);

    QWidget* child() const { return _child; }
    double maxHeight() const { return _maxHeight; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* _child;
    double _maxHeight;
};

} // namespace tevilo
