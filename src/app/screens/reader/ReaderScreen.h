#pragma once

#include "components/Shadow.h"
#include "reading/ReaderScreenState.h"
#include "screens/reader/ReaderStyle.h"
#include "screens/reader/ReticlePainter.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace tevilo {

class AnimatedValue;
class CloseButton;
class GlassContainer;
class SidePanel;
class WordDisplay;

// The reading screen: the word at the focus point over its background, the
// focus guides, a progress bar, the close button and the controls area, in
// a wide arrangement (a side panel) or a tall one (a frosted bottom panel).
// It owns the reader's record; every change of the record rebuilds it, and a
// rebuild repaints only what changed.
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

    bool isWide() const { return _wide; }
    static bool isWideWidth(double width);
    // The bottom panel's height in the tall arrangement (the style sheet
    // takes the same).
    double portraitControlsHeight() const { return _portraitControlsHeight(); }

    WordDisplay* wordDisplay() const { return _word; }
    CloseButton* closeButton() const { return _close; }
    QWidget* controlsArea() const;
    QWidget* controlsContent() const { return _controlsContent; }
    double guideOpacity() const;
    double closeOpacity() const;
    double panelShown() const;
    const ReticlePainter& reticle() const { return _reticle; }
    // The progress bar's filled width for the present width.
    double progressWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    double _portraitControlsHeight() const;
    // The controls area's content for the arrangement.
    QWidget* _buildControlsContent(bool wide);
    void rebuild();
    void buildArrangement();
    void placePanels();
    void placeClose();
    QRect guideRect() const;
    QRect guideRect(double fontSize, const ReticlePainter& reticle) const;
    QRect progressRect(double fraction) const;

    std::unique_ptr<ReaderScreenState> _state;
    WordDisplay* _word = nullptr;
    CloseButton* _close = nullptr;
    QPointer<SidePanel> _side;
    QPointer<GlassContainer> _bottom;
    QPointer<QWidget> _controlsContent;
    AnimatedValue* _guideOpacity;
    AnimatedValue* _closeOpacity;
    AnimatedValue* _panelShown;
    ReticlePainter _reticle;
    BoxShadow _sideShadow{0.0, readerstyle::sidePanelShadowBlur, QColor::fromRgba(readerstyle::sidePanelShadow),
                          readerstyle::sidePanelShadowSpread};
    bool _wide = false;
    bool _built = false;
    double _shownProgress = 0.0;
    quint32 _shownHighlight = 0;
    double _shownFontSize = 0.0;
    bool _pressed = false;
    QPoint _pressAt;
};

} // namespace tevilo
