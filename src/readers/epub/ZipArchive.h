#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>

struct zip;

namespace tevilo {

// A read-only ZIP archive over bytes in memory. Whatever it inflates is
// charged to one budget, so that a small archive cannot unpack into
// gigabytes: the declared sizes are checked before reading, and reading stops
// as soon as the budget is spent, in case the declared sizes lie.
class ZipArchive {
public:
    // Throws EpubError with libzip's description when the bytes hold no
    // readable archive.
    ZipArchive(QByteArray bytes, qint64 inflateBudget);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // The entry's index, by its exact name, else by a name that differs
    // only in case (books made on case-blind file systems get this wrong).
    std::optional<quint64> find(const QString& name) const;

    // The whole entry, inflated. Throws EpubError when it cannot be read or
    // would overspend the budget.
    QByteArray read(quint64 index);

    QString nameOf(quint64 index) const;
    quint64 entryCount() const;

private:
    struct Closer {
        void operator()(zip* archive) const noexcept;
    };

    QByteArray _bytes; // libzip reads from this buffer without copying it
    std::unique_ptr<zip, Closer> _archive;
    QHash<QString, quint64> _byName;
    QHash<QString, quint64> _byFoldedName;
    qint64 _budgetLeft;
    qint64 _budget;
};

} // namespace tevilo
