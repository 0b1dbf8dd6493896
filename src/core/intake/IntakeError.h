#pragma once

#include <QException>
#include <QString>

#include <exception>

namespace tevilo {

// A file that cannot be read (gone since it was picked, access denied). It
// travels through the import's futures unchanged, so that the start screen
// can show its description after "Error reading file: ".
class ReadError : public QException {
public:
    explicit ReadError(QString description);

    const QString& description() const noexcept { return _description; }
    const char* what() const noexcept override { return _what.constData(); }

    void raise() const override { throw *this; }
    ReadError* clone() const override { return new ReadError(*this); }

private:
    QString _description;
    QByteArray _what;
};

// The description of whatever failure a future carried: a ReadError's own
// text, a standard exception's what(), or a plain phrase for the rest.
QString failureDescription(std::exception_ptr failure);

} // namespace tevilo
