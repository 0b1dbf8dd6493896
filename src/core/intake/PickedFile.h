#pragma once

#include <QString>

namespace tevilo {

// What the file-open dialog returns for the chosen file.
struct PickedFile {
    QString path;
    QString name;
    qint64 size = 0;

    // The part of the name after the last ".", lower-cased; the whole name
    // when it has no ".".
    QString extension() const
    {
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        return (dot < 0 ? name : name.mid(dot + 1)).toLower();
    }
};

} // namespace tevilo
