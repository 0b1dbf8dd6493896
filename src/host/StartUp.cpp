#include "StartUp.h"

#include "Translations.h"

#include <QAccessible>
#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

namespace tevilo::host {

namespace {

// The program's icon in the sizes the desktop asks for; the same pictures are
// installed into the icon theme. They are read as PNG outright: a reader left
// to find the format itself loads every image plug-in there is to ask it
// (three here, with libjpeg: 0.3 MB resident for the life of the program).
QIcon teviloIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QImageReader reader(QStringLiteral(":/icons/tevilo-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage picture = reader.read();
        if (!picture.isNull())
            icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}

} // namespace

void prepareForWindow()
{
    installTranslations();
    (void)QAccessible::isActive();
    QApplication::setWindowIcon(teviloIcon());
}

} // namespace tevilo::host
