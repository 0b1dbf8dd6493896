#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;

namespace tevilo {

class CollapsibleSection;
class IconButton;
class ReaderScreen;
class Slider;
class StylePanel;
class TextIconButton;

// The playback control panel inside the reader's controls area: position,
// rate and scale, the two placement sliders, the toggles, the way back and
// the style entry. It holds no truth: sync() pushes the reader's record into
// every control, and every control writes the record through the screen.
class ControlsPanel : public QWidget
{
    Q_OBJECT
public:
    ControlsPanel(ReaderScreen* screen, bool wide, QWidget* parent = nullptr);

    void sync();

    // What the panel shows, for the percentage and the labels.
    static int percentRead(qint64 index, qint64 count);
    static QString rateLabel(double wpm);
    static QString scaleLabel(double fontSize);

    QLabel* percentage() const { return _percent; }
    QLabel* counter() const { return _counter; }
    Slider* timeline() const { return _timeline; }
    Slider* rate() const { return _rate; }
    Slider* scale() const { return _scale; }
    Slider* aperture() const { return _aperture; }
    Slider* axis() const { return _axis; }
    IconButton* restart() const { return _restart; }
    IconButton* autoResizeToggle() const { return _autoResize; }
    IconButton* guidesToggle() const { return _guides; }
    TextIconButton* newSession() const { return _newSession; }
    TextIconButton* styleSettings() const { return _styleSettings; }
    StylePanel* inlineStyle() const { return _inlineStyle; }

private:
    ReaderScreen* _screen;
    bool _wide;
    QLabel* _percent;
    QLabel* _counter;
    QLabel* _rateLabel;
    QLabel* _scaleLabel;
    Slider* _timeline;
    Slider* _rate;
    Slider* _scale;
    Slider* _aperture;
    Slider* _axis;
    IconButton* _restart;
    IconButton* _autoResize;
    IconButton* _guides;
    TextIconButton* _newSession;
    TextIconButton* _styleSettings = nullptr;
    StylePanel* _inlineStyle = nullptr;
};

} // namespace tevilo
