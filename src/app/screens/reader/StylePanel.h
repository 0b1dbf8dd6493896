#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace tevilo {

class BottomSheet;
class CollapsibleSection;
class ColorSwatch;
class FontList;
class IconButton;
class ReaderScreen;
class SwitchRow;

// The reading style choices, shared by both presentations: the heavy anchor
// switch, the five preset colours and the custom colour button, and the font
// list. sync() marks the present values; every choice writes the record.
class StyleChoices : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { Inline, Sheet };
    // `afterChoice` runs after each choice has been written (the sheet
    // rebuilds itself with it).
    StyleChoices(ReaderScreen* screen, Kind kind, std::function<void()> afterChoice, QWidget* parent = nullptr);

    void sync();

    SwitchRow* boldSwitch() const { return _bold; }
    const QList<ColorSwatch*>& swatches() const { return _swatches; }
    IconButton* customColor() const { return _custom; }
    FontList* fontList() const { return _fonts; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _fitInlineFontList();

    ReaderScreen* _screen;
    std::function<void()> _afterChoice;
    SwitchRow* _bold;
    QList<ColorSwatch*> _swatches;
    IconButton* _custom;
    FontList* _fonts;
};

// The style part at the end of the control panel: inline, a collapsible
// "STYLE" section in the wide arrangement; in the tall one the "APPEARANCE"
// sheet that the panel's button opens.
class StylePanel : public QWidget
{
    Q_OBJECT
public:
    explicit StylePanel(ReaderScreen* screen, QWidget* parent = nullptr);

    void sync();
    CollapsibleSection* section() const { return _section; }
    StyleChoices* choices() const;

    static const QList<QRgb>& presets();
    // The "APPEARANCE" sheet of the tall arrangement, opened over the screen.
    static BottomSheet* openStyleSheet(ReaderScreen* screen) { return _showPortraitStyleModal(screen); }
    // The inline font list's height for a window of that size and insets.
    static double inlineFontListHeight(QSize window, QMargins insets = {})
    {
        return _inlineStyleFontListHeight(window, insets);
    }

private:
    friend class StyleChoices;

    static ColorSwatch* _buildColorOptionInline(ReaderScreen* screen, QRgb preset, const std::function<void()>& afterChoice);
    static BottomSheet* _showPortraitStyleModal(ReaderScreen* screen);
    static void _pickCustomColor(ReaderScreen* screen, const std::function<void()>& afterChange);
    static double _inlineStyleFontListHeight(QSize window, QMargins insets = {});
    static double _inlineStyleFontListHeight(const QWidget* context);

    ReaderScreen* _screen;
    CollapsibleSection* _section;
};

} // namespace tevilo
