#pragma once

#include <QString>

#include <stdexcept>

namespace tevilo {

// Why a book could not be read. Its description follows "Error extracting
// EPUB: " in the text that the import loads, so it is written for a reader.
class EpubError : public std::runtime_error {
public:
    explicit EpubError(const QString& description)
        : std::runtime_error(description.toStdString())
        , _description(description)
    {
    }
    const QString& description() const noexcept { return _description; }

private:
    QString _description;
};

} // namespace tevilo
