// Writes pictures of the style controls for a person to look at: a bottom
// sheet with a switch, swatches, sliders and the font list, then the colour
// picker in a dialog over it, in a tall and a wide window.
//
//     QT_QPA_PLATFORM=offscreen tevilo-control-shots FOLDER
#include "components/Animations.h"
#include "components/BottomSheet.h"
#include "components/ColorPicker.h"
#include "components/ColorSwatch.h"
#include "components/Dialog.h"
#include "components/FontList.h"
#include "components/Slider.h"
#include "components/Switch.h"
#include "reading/HighlightPresets.h"
#include "reading/ReaderScreenState.h"
#include "theme/FontLoader.h"
#include "theme/Theme.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cstdio>

using namespace tevilo;

namespace {

// Each pass of the loop in main makes a fresh black host window, opens a bottom sheet filled by
// sheetContent and puts the colour picker in a dialog over it. The host is grabbed with the dialog
// open, then again after the dialog is closed, so one pass gives a picker picture and a sheet
// picture. The preset at index 1 supplies both the accent and the selected swatch. Theme and
// animation settings are shared state, set before any widget is built.
class BlackHost : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::black); }
};

QWidget* sheetContent(QColor accent, QRgb chosen)
{
    auto* w = new QWidget;
    auto* col = new QVBoxLayout(w);
    col->setContentsMargins(24, 24, 24, 24);
    auto* row = new SwitchRow(QStringLiteral("Bold Anchor Letter"));
    row->setChecked(true);
    col->addWidget(row);
    auto* swatches = new QHBoxLayout;
    swatches->setSpacing(12);
    for (const HighlightPreset& preset : highlightPresets) {
        auto* s = new ColorSwatch(QColor::fromRgba(preset.colour), preset.name.toString());
        // The whole QRgb is compared, alpha included, so presets with the same colour would all
        // show as selected.
        s->setSelected(preset.colour == chosen);
        swatches->addWidget(s);
    }
    swatches->addStretch(1);
    col->addLayout(swatches);
    auto* rate = new Slider(QStringLiteral("Rate"), Slider::accentTrack(accent, 6));
    rate->setRange(60, 1000);
    // 300 lies about a quarter of the way along the range: (300 - 60) / (1000 - 60) = 0.26.
    rate->setValue(300);
    col->addWidget(rate);
    auto* axis = new Slider(QStringLiteral("Axis"), Slider::accentThumb(accent));
    axis->setValue(0.4);
    col->addWidget(axis);
    auto* fonts = new FontList;
    const ReaderScreenState reading{QString()};
    fonts->setFamilies(reading.fontFamilies());
    fonts->setSelectedFamily(QStringLiteral("Inter"));
    fonts->setAccent(accent);
    fonts->setFixedHeight(120);
    col->addWidget(fonts);
    // The 24-pixel margins leave 292 of the 340, and the font list takes 120 of that.
    w->setFixedHeight(340);
    return w;
}

} // namespace

int main(int argc, char** argv)
{
    // Built before the argument check because Qt removes its own options, such as -platform, from
    // argc and argv.
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tevilo-control-shots FOLDER\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    // mkpath also succeeds when the folder already exists, so repeated runs can use the same one.
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "tevilo-control-shots: cannot make %s\n", argv[1]);
        return 1;
    }
    Theme::instance().applyTo(app);
    Animations::setEnabled(false);
    const QRgb chosen = highlightPresets[1].colour;
    const QColor accent = QColor::fromRgba(chosen);
    bool saved = true;
    for (bool landscape : {false, true}) {
        BlackHost host;
        host.resize(landscape ? QSize(1000, 640) : QSize(500, 900));
        host.show();
        BottomSheet::open(&host, [accent, chosen](const BottomSheet::Rebuild&) { return sheetContent(accent, chosen); });
        auto* picker = new ColorPicker;
        picker->setLandscape(landscape);
        QColor translucent = accent;
        // 0xC0 is 192 of 255, about 75% opaque.
        translucent.setAlpha(0xC0);
        picker->setColor(translucent);
        auto* dialog = Dialog::open(&host, QStringLiteral("Pick a color"), picker);
        dialog->addRaisedAction(QStringLiteral("Got it"));
        QCoreApplication::processEvents();
        const QString shape = landscape ? QStringLiteral("landscape") : QStringLiteral("portrait");
        // &= does not short-circuit: after a failed save the remaining pictures are still tried,
        // and saved stays false.
        saved &= host.grab().save(dir + QStringLiteral("/picker-") + shape + QStringLiteral(".png"));
        dialog->close();
        QCoreApplication::processEvents();
        saved &= host.grab().save(dir + QStringLiteral("/sheet-") + shape + QStringLiteral(".png"));
    }
    if (!saved) {
        std::fprintf(stderr, "tevilo-control-shots: a picture could not be written\n");
        return 1;
    }
    return 0;
}
