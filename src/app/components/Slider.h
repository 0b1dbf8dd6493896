#pragma once

#include <QColor>
#include <QWidget>

namespace tevilo {

// A horizontal slider over doubles, with no steps: it shows the value it was
// given and reports where the user wants it. A press on the track jumps the
// thumb there and a drag follows the pointer, both as unrounded values; the
// keys move by a hundredth (arrows) or a tenth (PageUp/PageDown) of the range.
//
// The owner pushes the value back after each valueChanged: the slider never
// moves its own thumb, so that what it shows is always the owner's truth
// (the timeline, for one, shows whole word positions only).
class Slider : public QWidget
{
    Q_OBJECT
public:
    struct Style {
        QColor activeTrack;
        QColor inactiveTrack;
        QColor thumb;
        double thumbRadius = 10.0;
        double trackHeight = 4.0;
    };
    // Active track in the accent, white thumb (timeline, RATE, SCALE).
    static Style accentTrack(QColor accent, double thumbRadius = 10.0);
    // Thumb in the accent, white active track on a faint one (APERTURE, AXIS).
    static Style accentThumb(QColor accent);

    // `name` is what assistive technology calls the slider.
    Slider(const QString& name, const Style& style, QWidget* parent = nullptr);

    const Style& sliderStyle() const { return _style; }
    // A push like the value: a new accent colour arrives as a new style.
    void setSliderStyle(const Style& style);

    // Pushes; none of these emits valueChanged. The value is kept inside the
    // range; an empty range (max <= min) keeps the thumb at the start.
    void setRange(double minimum, double maximum);
    void setValue(double value);
    double minimum() const { return _min; }
    double maximum() const { return _max; }
    double value() const { return _value; }

    // Key steps as values; 0 means a hundredth / a tenth of the range.
    void setKeySteps(double single, double page);

    // Where the track runs, in widget coordinates, and the value under an x.
    QRectF trackRect() const;
    double valueAtX(double x) const;
    double xForValue(double value) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void valueChanged(double value);

protected:
    // The track and the thumb; a subclass may paint its own track (the
    // colour picker's hue and opacity bars) and keep the thumb.
    virtual void paintTrack(QPainter& p, const QRectF& track, double thumbX);
    virtual void paintThumb(QPainter& p, QPointF centre);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    double _span() const { return _max > _min ? _max - _min : 0.0; }
    double _clamp(double v) const;
    void _request(double v);
    double _margin() const;

    Style _style;
    double _min = 0.0;
    double _max = 1.0;
    double _value = 0.0;
    double _single = 0.0;
    double _page = 0.0;
    bool _dragging = false;
};

} // namespace tevilo
