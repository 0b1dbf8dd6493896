#pragma once

#include <QColor>
#include <QWidget>


namespace tevilo {

class Slider;

// Tevilo's colour picker: a saturation–value plane for the current hue (300 ×
// 300, sharp corners), a hue slider, an opacity slider, a preview, and a
// read-out of the channel values in RGB, HSV or HSL. Landscape puts the plane
// at the left and the rest beside it; portrait stacks them. The picker turns
// with its window whenever that is resized, and fits the width it is given:
// the plane gives up size first (it stays square), never a bar or the read-out.
//
// The picker keeps the colour as hue, saturation, value and alpha in doubles,
// so the hue survives a grey or a black (a colour has none of its own then)
// and a colour pushed back after colorChanged is recognised and ignored.
// Which read-out is shown is the picker's own view state.
class ColorPicker : public QWidget
{
    Q_OBJECT
public:
    enum class Readout { Rgb, Hsv, Hsl };

    explicit ColorPicker(QWidget* parent = nullptr);

    // A push: never emits colorChanged.
    void setColor(QColor color);
    // The colour as emitted: RGB, alpha included.
    QColor color() const;
    double hue() const { return _hue; }          // 0..360
    double saturation() const { return _sat; }   // 0..1
    double value() const { return _val; }        // 0..1
    double alpha() const { return _alpha; }      // 0..1

    void setLandscape(bool landscape);
    bool isLandscape() const { return _landscape; }
    // The window's orientation: landscape when wider than tall.
    static bool landscapeFor(const QWidget* widget);

    void setReadout(Readout readout);
    Readout readout() const { return _readout; }
    // The four numbers as shown, channels then alpha ("242", "28°", "58%").
    QStringList readoutValues() const;
    QStringList readoutCaptions() const;

    QWidget* plane() const { return _plane; }
    Slider* hueSlider() const { return _hueSlider; }
    Slider* alphaSlider() const { return _alphaSlider; }
    QWidget* readoutSelector() const { return _selector; }
    QWidget* readoutView() const { return _values; }
    QWidget* preview() const { return _preview; }

    static constexpr int planeSize = 300;
    // The plane never shrinks below this; the rest never below sideMinWidth.
    static constexpr int planeMinSize = 120;
    static constexpr int sideMinWidth = 190;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

Q_SIGNALS:
    void colorChanged(const QColor& color);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Placement {
        QRect plane, preview, hue, alpha, selector, values;
        QSize size;
    };
    Placement _placementFor(int width) const;
    void _place();
    void _userChange();
    void _sync();

    double _hue = 0.0;
    double _sat = 0.0;
    double _val = 0.0;
    double _alpha = 1.0;
    bool _landscape = false;
    Readout _readout = Readout::Rgb;

    QWidget* _watchedWindow = nullptr;
    QWidget* _plane;
    QWidget* _preview;
    Slider* _hueSlider;
    Slider* _alphaSlider;
    QWidget* _selector;
    QWidget* _values;
};

} // namespace tevilo
