/*
 * Offers the reader's style choices (bold anchor letter, highlight colour, font) in two places: a
 * collapsible section inside the controls, and a bottom sheet. Both hold a StyleChoices, which
 * writes each choice straight into the screen's state and then runs an optional callback. The
 * section passes no callback and is brought up to date through sync, while the sheet passes its
 * rebuild function, so its content is made anew from the state. The reader's state is thus the
 * only record of the choices; the controls merely mirror it.
 */
#include "screens/reader/StylePanel.h"

#include "components/BottomSheet.h"
#include "components/CollapsibleSection.h"
#include "components/ColorPicker.h"
#include "components/ColorSwatch.h"
#include "components/Dialog.h"
#include "components/FlowRow.h"
#include "components/FontList.h"
#include "components/GlassContainer.h"
#include "components/IconButton.h"
#include "components/Label.h"
#include "components/Switch.h"
#include "screens/reader/ReaderScreen.h"
#include "screens/reader/ReaderStyle.h"
#include "theme/FontLoader.h"
#include "theme/Theme.h"
#include "theme/ThemeColors.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tevilo {
namespace {

// Captions: small, spaced and dimmed; the sheet's title is white.
QLabel* caption(const QString& text, double size = 10, double spacing = 1.0, QRgb color = colors::mediumWhite)
{
    return makeLabel(text, size, 500, color, spacing);
}

// The presets' names (core/reading/HighlightPresets.h), for the translations.
[[maybe_unused]] constexpr const char* kPresetNames[] = {
    QT_TRANSLATE_NOOP("HighlightPresets", "Teal"),   QT_TRANSLATE_NOOP("HighlightPresets", "Orange"),
    QT_TRANSLATE_NOOP("HighlightPresets", "Light grey"), QT_TRANSLATE_NOOP("HighlightPresets", "Yellow"),
    QT_TRANSLATE_NOOP("HighlightPresets", "Green"),
};

QString colorName(QRgb c)
{
    // Compares the whole ARGB value, so a preset's colour with another alpha gets the general
    // name.
    for (const HighlightPreset& p : highlightPresets) {
        if (p.colour == c)
            return QCoreApplication::translate("HighlightPresets", p.name.toUtf8().constData());
    }
    return QCoreApplication::translate("tevilo::StylePanel", "Colour");
}

// Runs `action` on each resize of `watched`, for as long as `owner` lives.
class ResizeWatch : public QObject
{
public:
    ResizeWatch(QWidget* watched, QObject* owner, std::function<void()> action)
        : QObject(owner)
        , _action(std::move(action))
    {
        // Being a child of the owner, the watch dies with it, and Qt then drops the filter from
        // the watched widget.
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            _action();
        // The event is only observed; returning true would keep the resize from the watched
        // widget.
        return false;
    }

private:
    std::function<void()> _action;
};

} // namespace

const QList<QRgb>& StylePanel::presets()
{
    // Built once, on the first call, and kept for the program's life, so the returned reference
    // stays valid. StyleChoices relies on the order staying fixed, as it pairs swatches with
    // presets by index.
    static const QList<QRgb> p = [] {
        QList<QRgb> colours;
        for (const HighlightPreset& preset : highlightPresets)
            colours.append(preset.colour);
        return colours;
    }();
    return p;
}

ColorSwatch* StylePanel::_buildColorOptionInline(ReaderScreen* screen, QRgb preset, const std::function<void()>& afterChoice)
{
    auto* swatch = new ColorSwatch(QColor::fromRgba(preset), colorName(preset));
    swatch->setSelected(screen->state().highlightColor() == preset);
    QObject::connect(swatch, &QAbstractButton::clicked, screen, [screen, preset, afterChoice] {
        // The state changes before the callback runs, since the sheet's callback builds new
        // controls that read the colour from it.
        screen->state().setHighlightColor(preset);
        if (afterChoice)
            afterChoice();
    });
    return swatch;
}

StyleChoices::StyleChoices(ReaderScreen* screen, Kind kind, std::function<void()> afterChoice, QWidget* parent)
    : QWidget(parent)
    , _screen(screen)
    , _afterChoice(std::move(afterChoice))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The sheet has a title row of its own, so only the inline kind adds a heading.
    if (kind == Kind::Inline) {
        column->addWidget(caption(tr("ANCHOR STYLE")));
    } else {
        column->addSpacing(10);
    }
    _bold = new SwitchRow(tr("Bold Anchor Letter"));
    column->addWidget(_bold);
    column->addSpacing(10);
    column->addWidget(caption(tr("HIGHLIGHT COLOR")));
    column->addSpacing(8);
    auto* colours = new FlowRow(12, 8);
    for (QRgb preset : StylePanel::presets()) {
        // Passes the member, not the parameter: the parameter was moved from in the initialiser
        // list.
        ColorSwatch* s = StylePanel::_buildColorOptionInline(screen, preset, _afterChoice);
        _swatches.append(s);
        colours->addWidget(s);
    }
    _custom = new IconButton(icons::addCircleOutline, 20, Qt::white, tr("Custom color"));
    colours->addWidget(_custom);
    column->addLayout(colours);
    column->addSpacing(16);
    column->addWidget(caption(tr("FONT FAMILY")));
    column->addSpacing(8);
    _fonts = new FontList;
    _fonts->setFamilies(screen->state().fontFamilies());
    if (kind == Kind::Inline) {
        // The inline list's height comes from the window's size, so it
        // follows the reader as the window is resized.
        _fitInlineFontList();
        screen->installEventFilter(this);
    }
    // In the sheet the list stretches into the height left over by the other rows; inline it keeps
    // the fixed height set above.
    column->addWidget(_fonts, kind == Kind::Sheet ? 1 : 0);

    ReaderScreenState& st = screen->state();
    connect(_bold, &SwitchRow::toggleRequested, this, [this, &st](bool on) {
        st.setBoldAnchor(on);
        // The inline kind has an empty callback, and calling an empty std::function throws.
        if (_afterChoice)
            _afterChoice();
    });
    connect(_fonts, &FontList::familyChosen, this, [this, &st](const QString& family) {
        st.setFontFamily(family);
        if (_afterChoice)
            _afterChoice();
    });
    connect(_custom, &QAbstractButton::clicked, this, [this] { StylePanel::_pickCustomColor(_screen, _afterChoice); });
    // Comes last because it touches the switch, the swatches and the font list, which must exist
    // by then.
    sync();
}

void StyleChoices::_fitInlineFontList()
{
    _fonts->setFixedHeight(int(std::lround(StylePanel::_inlineStyleFontListHeight(_screen))));
}

bool StyleChoices::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _screen && event->type() == QEvent::Resize)
        _fitInlineFontList();
    return QWidget::eventFilter(watched, event);
}

// Copies the state into the controls. The list of families is not among what it refreshes; that is
// read once, in the constructor.
void StyleChoices::sync()
{
    const ReaderScreenState& st = _screen->state();
    const QColor accent = QColor::fromRgba(st.highlightColor());
    _bold->setChecked(st.boldAnchor());
    _bold->setOnColor(accent);
    // Swatch i was made from preset i. A custom colour equals no preset, so it leaves every swatch
    // unselected.
    for (int i = 0; i < _swatches.size(); ++i)
        _swatches[i]->setSelected(StylePanel::presets()[i] == st.highlightColor());
    _fonts->setSelectedFamily(st.fontFamily());
    _fonts->setAccent(accent);
}

StylePanel::StylePanel(ReaderScreen* screen, QWidget* parent)
    : QWidget(parent)
    , _screen(screen)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _section = new CollapsibleSection(icons::style, tr("STYLE"), [screen]() -> QWidget* {
        return new StyleChoices(screen, StyleChoices::Kind::Inline, {});
    });
    _section->setAccent(QColor::fromRgba(screen->state().highlightColor()));
    layout->addWidget(_section);
}

// Null when the section's content is missing or is not a StyleChoices, so callers must check.
StyleChoices* StylePanel::choices() const
{
    return qobject_cast<StyleChoices*>(_section->content());
}

void StylePanel::sync()
{
    // The section's own accent is set even when there are no choices to sync.
    _section->setAccent(QColor::fromRgba(_screen->state().highlightColor()));
    if (StyleChoices* c = choices())
        c->sync();
}

double StylePanel::_inlineStyleFontListHeight(QSize window, QMargins insets)
{
    // Landscape means wider than tall; a square window is not.
    if (!(window.width() > window.height()))
        return 150.0;
    // With no insets, a landscape window 600 high gives 144; one 300 high gives 72, raised to 90;
    // one 800 high gives 192, cut to 180.
    const double h = (window.height() - insets.top() - insets.bottom()) * 0.24;
    return std::clamp(h, 90.0, 180.0);
}

double StylePanel::_inlineStyleFontListHeight(const QWidget* context)
{
    // Measures the whole window rather than the widget passed in, whose own shape may differ from
    // the window's.
    const QWidget* w = context->window();
    return _inlineStyleFontListHeight(w->size());
}

BottomSheet* StylePanel::_showPortraitStyleModal(ReaderScreen* screen)
{
    BottomSheet::Style style;
    style.background = Qt::transparent; // the glass pane is the sheet's look
    style.topRadius = 20.0;
    style.maxWidth = 100000;
    style.maxHeightFraction = 1.0;
    // Everything inside the builder is created afresh on each build, so it must keep nothing from
    // an earlier one; what lasts between builds lives in the screen's state.
    return BottomSheet::open(screen, [screen](const BottomSheet::Rebuild& rebuild) -> QWidget* {
        // Kept by value as the height this build was made for, to be compared with the current one
        // on later resizes.
        const double h = screen->portraitControlsHeight();
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto* header = new QHBoxLayout;
        header->addWidget(caption(tr("APPEARANCE"), 12, 1.5, colors::white));
        header->addStretch(1);
        auto* close = new IconButton(icons::close, 18, QColor::fromRgba(colors::mediumWhite), tr("Close"));
        header->addWidget(close);
        column->addLayout(header);
        auto* choices = new StyleChoices(screen, StyleChoices::Kind::Sheet, rebuild);
        column->addWidget(choices, 1);

        GlassContainer::Params p;
        p.child = body;
        p.blur = 10.0;
        p.opacity = 0.2;
        p.color = QColor::fromRgba(readerstyle::panelTint);
        p.borderRadius = CornerRadii::top(20.0);
        p.padding = QMarginsF(24, 24, 24, 24);
        auto* glass = new GlassContainer(p);
        glass->setFixedHeight(int(std::lround(h)));
        auto* box = new HeightConstrainedContainer(glass, h);
        // The height comes from the window's: a resize builds the content
        // again for the new one, once the resize has been delivered (the new
        // content watches the screen too and must not join this delivery).
        new ResizeWatch(screen, box, [screen, box, h, rebuild] {
            // The panel height is clamped, so many resizes need no rebuild: windows 1100 and 1200
            // high both give 420. With the box as context, a queued call is dropped if the box is
            // destroyed first.
            if (screen->portraitControlsHeight() != h)
                QMetaObject::invokeMethod(box, [rebuild] { rebuild(); }, Qt::QueuedConnection);
        });
        QObject::connect(close, &QAbstractButton::clicked, box, [box] {
            // The builder is not given the sheet it is building for, so the button finds it at
            // click time by climbing the parents to the nearest BottomSheet.
            for (QWidget* w = box; w; w = w->parentWidget()) {
                if (auto* sheet = qobject_cast<BottomSheet*>(w)) {
                    sheet->close();
                    return;
                }
            }
        });
        return box;
    }, style);
}

// Opens a picker whose every colour change goes into the state at once, so "Got it" has nothing
// left to apply. The handler holds the screen and a copy of the callback, not the StyleChoices
// that opened it, which a rebuild may replace while the dialog is open.
void StylePanel::_pickCustomColor(ReaderScreen* screen, const std::function<void()>& afterChange)
{
    auto* picker = new ColorPicker;
    // Set before the signal is connected, so loading the present colour cannot count as a choice.
    picker->setColor(QColor::fromRgba(screen->state().highlightColor()));
    picker->setLandscape(ColorPicker::landscapeFor(screen));
    QObject::connect(picker, &ColorPicker::colorChanged, screen, [screen, afterChange](const QColor& c) {
        screen->state().setHighlightColor(c.rgba());
        if (afterChange)
            afterChange();
    });
    Dialog* dialog = Dialog::open(screen, tr("Pick a color"), picker);
    dialog->addRaisedAction(tr("Got it"));
}

} // namespace tevilo
