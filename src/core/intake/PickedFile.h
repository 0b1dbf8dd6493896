#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QUrl;

namespace tevilo {

// File names are bytes to the system, and not every name is valid UTF-8. A
// path as Tevilo carries it keeps every byte: the valid parts decode as the
// system decodes file names, and each byte that is no part of a valid
// sequence is kept as the lone low surrogate U+DC80 + byte (which no valid
// name can give). Such a path converts back to the very same bytes; shown to
// the user, each kept byte reads as a replacement character.
QString pathFromSystem(QByteArrayView bytes);
QByteArray systemPath(const QString& path);

// The path of a local file URL, byte for byte (percent-escapes are taken as
// bytes, not as UTF-8); empty for any other URL.
QString pathOfLocalUrl(const QUrl& url);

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

    // The file at `path` (in the form above), described as the dialog does:
    // its absolute path, its name, and its size (0 when it cannot be looked
    // at; reading it then tells why).
    static PickedFile at(const QString& path);
};

} // namespace tevilo
