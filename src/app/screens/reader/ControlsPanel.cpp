/*
 * Builds a column of sliders, labels and buttons over the reader screen's state and keeps them
 * matched to it. The constructor lays out the rows, connects each slider and button, and ends with
 * a first sync(). From then on data runs in a loop: a control's signal calls a setter on the state
 * or acts on the screen, and sync() copies the state's values, colours and icons back into the
 * controls. The wide form embeds the style panel, while the other form has a button that opens it
 * as a sheet.
 */
#include "screens/reader/ControlsPanel.h"

#include "components/IconButton.h"
#include "components/Label.h"
#include "components/Slider.h"
#include "components/TextIconButton.h"
#include "screens/reader/ReaderScreen.h"
#include "screens/reader/StylePanel.h"
#include "theme/FontLoader.h"
#include "theme/Theme.h"
#include "theme/ThemeColors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace tevilo {
namespace {

constexpr int kToggleIcon = 20;

class Separator : public QWidget
{
public:
    Separator() { setFixedHeight(1); }
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), QColor::fromRgba(colors::separator));
    }
};

// A decorative icon: painted, so that assistive technology is not handed its
// private-use glyph as if it were a word.
class IconGlyph : public QWidget
{
public:
    IconGlyph(char16_t icon, double size)
        : _icon(icon)
        , _size(size)
    {
        // Rounded up, so that a fractional size still gets a whole-pixel square no smaller than
        // the glyph's font size.
        const int side = int(std::ceil(size));
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QColor::fromRgba(colors::strongWhite));
        p.setFont(FontLoader::iconFont(_size));
        p.drawText(rect(), Qt::AlignCenter, QString(QChar(_icon)));
    }

private:
    char16_t _icon;
    double _size;
};

// Leaves a label alone when its text is unchanged, since sync() pushes all its texts on each call,
// mostly with the same values.
void setText(QLabel* l, const QString& text)
{
    if (l->text() != text)
        l->setText(text);
}

} // namespace

// The index counts from zero and the result is truncated, so the last word of 100 (index 99) shows
// 99, not 100. An empty text divides by 1 instead of 0, which gives 0 for index 0.
int ControlsPanel::percentRead(qint64 index, qint64 count)
{
    // The division comes first, so the quotient's rounding shows: index 29
    // of 100 gives 28.999999999999996 and so 28.
    const double n = count == 0 ? 1.0 : double(count);
    return int(std::trunc(double(index) / n * 100.0));
}

// Rounds to the nearest whole number, halves away from zero: 250.5 shows as 251. The cast to an
// integer keeps decimals and exponents out of the text.
QString ControlsPanel::rateLabel(double wpm)
{
    return tr("%1 RATE").arg(qint64(std::round(wpm)));
}

QString ControlsPanel::scaleLabel(double fontSize)
{
    return tr("%1 SCALE").arg(qint64(std::round(fontSize)));
}

ControlsPanel::ControlsPanel(ReaderScreen* screen, bool wide, QWidget* parent)
    : QWidget(parent)
    , _screen(screen)
    , _wide(wide)
{
    setObjectName(wide ? QStringLiteral("ControlsWide") : QStringLiteral("ControlsTall"));
    // The lambdas connected below hold this reference, so the state must outlive the panel's
    // connections. Those with the panel as context end when it is destroyed.
    ReaderScreenState& st = screen->state();
    const QColor accent = QColor::fromRgba(st.highlightColor());

    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    // 1. Position row
    auto* position = new QHBoxLayout;
    position->setSpacing(0);
    _percent = makePercentLabel(QStringLiteral("0%"), 14, 700, colors::white);
    _percent->setAccessibleName(tr("Percent read"));
    _timeline = new Slider(tr("Timeline"), Slider::accentTrack(accent));
    _counter = makeLabel(tr("Word %1").arg(0), 10, 400, colors::strongWhite);
    _restart = new IconButton(icons::replay, 24, Qt::white, tr("Restart"));
    position->addWidget(_percent);
    // The timeline has the row's only stretch, so it takes the width that the labels and the
    // button leave over.
    position->addWidget(_timeline, 1);
    position->addWidget(_counter);
    position->addSpacing(8);
    position->addWidget(_restart);
    // The row's widgets were made without a parent. Attaching the row to the stack, which is
    // already installed on the panel, makes the panel their parent and so their owner.
    stack->addLayout(position);

    // 2. Separator
    stack->addSpacing(10);
    stack->addWidget(new Separator);
    stack->addSpacing(10);

    // 3. Rate and scale
    auto column = [](QWidget* icon, QLabel* caption, Slider* slider) {
        auto* c = new QVBoxLayout;
        c->setSpacing(0);
        // The aperture and axis columns pass null here and start directly with their caption.
        if (icon) {
            c->addWidget(icon, 0, Qt::AlignHCenter);
            c->addSpacing(4);
        }
        c->addWidget(caption, 0, Qt::AlignHCenter);
        c->addWidget(slider);
        return c;
    };
    _rateLabel = makeLabel(rateLabel(st.wpm()), 10, 500, colors::strongWhite, 0.5);
    _scaleLabel = makeLabel(scaleLabel(st.fontSize()), 10, 500, colors::strongWhite, 0.5);
    _rate = new Slider(tr("Rate"), Slider::accentTrack(accent, 6.0));
    _rate->setRange(60.0, 1000.0);
    _rate->setKeySteps(10.0, 100.0);
    _scale = new Slider(tr("Scale"), Slider::accentTrack(accent, 6.0));
    _scale->setRange(ReaderScreenState::minFontSize, ReaderScreenState::maxFontSize);
    _scale->setKeySteps(2.0, 16.0);
    auto* rates = new QHBoxLayout;
    rates->setSpacing(0);
    rates->addLayout(column(new IconGlyph(icons::speed, 18), _rateLabel, _rate), 1);
    rates->addLayout(column(new IconGlyph(icons::formatSize, 18), _scaleLabel, _scale), 1);
    stack->addLayout(rates);

    // 4.-5. Aperture and axis
    stack->addSpacing(8);
    _aperture = new Slider(tr("Aperture"), Slider::accentThumb(accent));
    _aperture->setRange(0.0, 1.0);
    _aperture->setKeySteps(0.01, 0.1);
    _axis = new Slider(tr("Axis"), Slider::accentThumb(accent));
    _axis->setRange(0.0, 1.0);
    _axis->setKeySteps(0.01, 0.1);
    auto* placement = new QHBoxLayout;
    placement->setSpacing(0);
    placement->addLayout(column(nullptr, makeLabel(tr("APERTURE"), 8, 500, colors::mediumWhite, 1.5), _aperture), 1);
    placement->addLayout(column(nullptr, makeLabel(tr("AXIS"), 8, 500, colors::mediumWhite, 1.5), _axis), 1);
    stack->addLayout(placement);

    // 6.-7. Toggles and the way back
    stack->addSpacing(16);
    auto* toggles = new QHBoxLayout;
    toggles->setSpacing(8);
    toggles->addStretch(1);
    _autoResize = new IconButton(icons::fullscreen, kToggleIcon, accent, tr("Toggle Auto-Resize"));
    _guides = new IconButton(icons::gridOn, kToggleIcon, accent, tr("Toggle Guides"));
    _newSession = new TextIconButton(icons::exitToApp, tr("NEW SESSION"), Qt::white);
    // The toggles tell assistive technology their state; their checked state
    // is pushed from the record like their icons.
    _autoResize->setCheckable(true);
    _guides->setCheckable(true);
    toggles->addWidget(_autoResize);
    toggles->addWidget(_guides);
    toggles->addWidget(_newSession);
    toggles->addStretch(1);
    stack->addLayout(toggles);

    // 8.-9. Style
    stack->addSpacing(16);
    stack->addWidget(new Separator);
    // Just one of _inlineStyle and _styleSettings is created; the other stays null, so users of
    // their accessors must check for null.
    if (wide) {
        _inlineStyle = new StylePanel(screen);
        stack->addWidget(_inlineStyle);
    } else {
        auto* row = new QHBoxLayout;
        _styleSettings = new TextIconButton(icons::style, tr("STYLE SETTINGS"), Qt::white);
        row->addStretch(1);
        row->addWidget(_styleSettings);
        row->addStretch(1);
        stack->addLayout(row);
        connect(_styleSettings, &QAbstractButton::clicked, screen, [screen] { StylePanel::openStyleSheet(screen); });
    }

    // Intents: every control writes the record through the screen's state.
    connect(_timeline, &Slider::valueChanged, this, [&st](double v) { st.seekTo(v); });
    connect(_rate, &Slider::valueChanged, this, [&st](double v) { st.setSpeed(v); });
    connect(_scale, &Slider::valueChanged, this, [&st](double v) { st.setFontSize(v); });
    connect(_aperture, &Slider::valueChanged, this, [&st](double v) { st.setAperture(v); });
    connect(_axis, &Slider::valueChanged, this, [&st](double v) { st.setAxis(v); });
    connect(_restart, &QAbstractButton::clicked, this, [&st] { st.restart(); });
    connect(_autoResize, &QAbstractButton::clicked, this, [&st] { st.toggleAutoResize(); });
    connect(_guides, &QAbstractButton::clicked, this, [&st] { st.toggleGuides(); });
    // The screen is the context object because the action is on the screen; the connection still
    // ends with the button that sends it.
    connect(_newSession, &QAbstractButton::clicked, screen, [screen] { screen->close(); });

    // Must come last, because sync() uses nearly all the controls made above. It replaces the
    // placeholder texts and gives the timeline its first range.
    sync();
}

void ControlsPanel::sync()
{
    const ReaderScreenState& st = _screen->state();
    const QColor accent = QColor::fromRgba(st.highlightColor());

    // The count of words: a panel made with the reader, hidden, does not
    // wait for the worker still splitting a long text; it is synced again
    // before it shows.
    if (st.wordsComplete() || st.controlsVisible()) {
        const qint64 n = st.words().size();
        setText(_percent, QString::number(percentRead(st.currentIndex(), n)) + QLatin1Char('%'));
        // Positions run from 0 to the last index, so 100 words give 0 to 99. An empty text would
        // give -1 as the upper end, which is raised to 0.
        _timeline->setRange(0.0, std::max(0.0, double(n - 1)));
        // The keys step whole words: one, or a tenth of the book.
        _timeline->setKeySteps(1.0, std::max(1.0, double(n) / 10.0));
        // Set after the range, so that the new position is never paired with the range of an
        // earlier word count.
        _timeline->setValue(double(st.currentIndex()));
    }
    // Needs the index alone and not the word count, so it stays current even when the block above
    // is skipped.
    setText(_counter, tr("Word %1").arg(st.currentIndex()));
    // The highlight colour can change between calls, so the slider styles are rebuilt from it each
    // time. Their other arguments must match those in the constructor, or the first sync would
    // change the sliders' look.
    _timeline->setSliderStyle(Slider::accentTrack(accent));
    setText(_rateLabel, rateLabel(st.wpm()));
    setText(_scaleLabel, scaleLabel(st.fontSize()));
    _rate->setValue(st.wpm());
    _rate->setSliderStyle(Slider::accentTrack(accent, 6.0));
    _scale->setValue(st.fontSize());
    _scale->setSliderStyle(Slider::accentTrack(accent, 6.0));
    _aperture->setValue(st.aperture());
    _aperture->setSliderStyle(Slider::accentThumb(accent));
    _axis->setValue(st.axis());
    _axis->setSliderStyle(Slider::accentThumb(accent));

    _autoResize->setIcon(st.autoResize() ? icons::fullscreen : icons::fullscreenExit);
    _autoResize->setColor(st.autoResize() ? accent : QColor::fromRgba(colors::mediumWhite));
    _guides->setIcon(st.showGuides() ? icons::gridOn : icons::gridOff);
    _guides->setColor(st.showGuides() ? accent : QColor::fromRgba(colors::mediumWhite));
    // A click on a checkable button flips its checked state by default, apart from the record.
    // Setting it from the record here makes the two agree again.
    _autoResize->setChecked(st.autoResize());
    _guides->setChecked(st.showGuides());

    // Null unless the panel was built wide.
    if (_inlineStyle)
        _inlineStyle->sync();
}

} // namespace tevilo
