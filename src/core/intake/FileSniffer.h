#pragma once

#include "intake/PickedFile.h"
#include "intake/SniffedFileType.h"
#include "StopFlag.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFuture>

namespace tevilo {

// Sniffing looks at no more than this many bytes at the start of a file.
inline constexpr qsizetype kSniffSampleSize = 4096;

// The kind of the picked file, from its sample and, only to tell an EPUB from
// any other ZIP, its extension, worked out on one of the intake's workers. A
// reading failure reaches the caller unchanged, as a failed future
// (ReadError). Once `stop` is set the worker gives up between two chunks of
// the sample and the future ends without a result.
QFuture<SniffedFileType> _sniffFileType(const PickedFile& file, const StopFlag* stop = nullptr);

// The classification itself, once the sample is in; pure and total.
SniffedFileType classifySample(QByteArrayView sample, const QString& extension) noexcept;

// "%PDF-" at offset 0.
bool _looksLikePdf(QByteArrayView sample) noexcept;

// "PK" followed by 03 04, 05 06 or 07 08: a local file header, an empty
// archive's end record, or a spanned archive.
bool _looksLikeZip(QByteArrayView sample) noexcept;

// No 0x00 byte, and at least 85 % of the bytes are tab, line feed, carriage
// return, printable ASCII or any byte from 0x80 up (UTF-8 or 8-bit text).
bool _looksLikeText(QByteArrayView sample) noexcept;

} // namespace tevilo
