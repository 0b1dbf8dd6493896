#pragma once

#include <QString>
#include <QStringView>

namespace tevilo {

// The text without the trimmable characters at its start and its end.
QStringView trimmed(QStringView text) noexcept;

// True when nothing is left of the text once it is trimmed.
bool isBlank(QStringView text) noexcept;

} // namespace tevilo
