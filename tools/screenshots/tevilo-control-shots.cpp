#include "BottomSheet.h"
#include "ColorPicker.h"
#include "ColorSwatch.h"
#include "ControlTestSupport.h"
#include "Dialog.h"
#include "FontList.h"
#include "FontLoader.h"
#include "Slider.h"
#include "Switch.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

using namespace tevilo;
using namespace tevilo::testing;

// Not a check: writes pictures of the controls for a person to look at, when
// TEVILO_SHOTS names a folder.
TEST(ControlsScreenshot, PickerInADialogOverASheet)
{
    const QString dir = qEnvironmentVariable("TEVILO_SHOTS");
    if (dir.isEmpty())
        GTEST_SKIP() << "set TEVILO_SHOTS to a folder to get the pictures";
    Animations::setEnabled(false);
    for (bool landscape : {false, true}) {
        BlackHost host;
        host.resize(landscape ? QSize(1000, 640) : QSize(500, 900));
        host.show();
        BottomSheet::open(&host, [](const BottomSheet::Rebuild&) {
            auto* w = new QWidget;
            auto* col = new QVBoxLayout(w);
            col->setContentsMargins(24, 24, 24, 24);
            auto* row = new SwitchRow(QStringLiteral("Bold Anchor Letter"));
            row->setChecked(true);
            col->addWidget(row);
            auto* swatches = new QHBoxLayout;
            swatches->setSpacing(12);
            for (QRgb c : {0xFF4DD6C8u, 0xFFF2A766u, 0xFFE6E6E6u, 0xFFD9D36Cu, 0xFF8FD98Eu}) {
                auto* s = new ColorSwatch(QColor::fromRgba(c));
                s->setSelected(c == 0xFFF2A766u);
                swatches->addWidget(s);
            }
            swatches->addStretch(1);
            col->addLayout(swatches);
            auto* slider = new Slider(QStringLiteral("Rate"), Slider::accentTrack(QColor(0xF2, 0xA7, 0x66), 6));
            slider->setRange(60, 1000);
            slider->setValue(300);
            col->addWidget(slider);
            auto* slider2 = new Slider(QStringLiteral("Axis"), Slider::accentThumb(QColor(0xF2, 0xA7, 0x66)));
            slider2->setValue(0.4);
            col->addWidget(slider2);
            auto* fonts = new FontList;
            fonts->setFamilies({QStringLiteral("Roboto Mono"), QStringLiteral("Inter"), QStringLiteral("Merriweather"),
                                QStringLiteral("Montserrat"), QStringLiteral("Playfair Display"),
                                QStringLiteral("Lato"), QStringLiteral("Oswald")});
            fonts->setSelectedFamily(QStringLiteral("Inter"));
            fonts->setAccent(QColor(0xF2, 0xA7, 0x66));
            fonts->setFixedHeight(120);
            col->addWidget(fonts);
            w->setFixedHeight(340);
            return w;
        });
        auto* picker = new ColorPicker;
        picker->setLandscape(landscape);
        picker->setColor(QColor::fromRgba(0xC0F2A766u));
        auto* dialog = Dialog::open(&host, QStringLiteral("Pick a color"), picker);
        dialog->addRaisedAction(QStringLiteral("Got it"));
        QCoreApplication::processEvents();
        host.grab().save(dir + (landscape ? QStringLiteral("/picker-landscape.png") : QStringLiteral("/picker-portrait.png")));
        dialog->close();
        QCoreApplication::processEvents();
        host.grab().save(dir + (landscape ? QStringLiteral("/sheet-landscape.png") : QStringLiteral("/sheet-portrait.png")));
    }
    Animations::setEnabled(true);
}
