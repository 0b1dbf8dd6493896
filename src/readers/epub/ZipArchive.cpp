/*
 * Opens a ZIP archive held in memory through libzip and unpacks single entries on request. The
 * constructor walks the directory once and fills two name tables, exact and case-folded; find()
 * turns a name into an index through them, and read() and nameOf() take that index. All reads draw
 * on one running budget that is never refilled, so an entry read twice is charged twice. Failures
 * to open or read surface as EpubError carrying libzip's own text.
 */
#include "epub/ZipArchive.h"

#include "epub/EpubError.h"

#include <zip.h>

namespace tevilo {

namespace {

// Owners for libzip's C handles, so that every exit frees them.
struct ErrorOwner {
    zip_error_t error;
    ErrorOwner() { zip_error_init(&error); }
    ~ErrorOwner() { zip_error_fini(&error); }
    ErrorOwner(const ErrorOwner&) = delete;
    ErrorOwner& operator=(const ErrorOwner&) = delete;
    QString text() { return QString::fromUtf8(zip_error_strerror(&error)); }
};

struct SourceFree {
    void operator()(zip_source_t* source) const noexcept { zip_source_free(source); }
};

struct FileClose {
    void operator()(zip_file_t* file) const noexcept { zip_fclose(file); }
};

QString megabytes(qint64 bytes)
{
    // Whole mebibytes, rounded down: 1,572,864 bytes give "1".
    return QString::number(bytes / (1024 * 1024));
}

} // namespace

void ZipArchive::Closer::operator()(zip* archive) const noexcept
{
    // The archive is opened read-only, so there is nothing to write back; zip_discard frees it
    // without trying to.
    zip_discard(archive);
}

ZipArchive::ZipArchive(QByteArray bytes, qint64 inflateBudget)
    : _bytes(std::move(bytes))
    , _budgetLeft(inflateBudget)
    , _budget(inflateBudget)
{
    ErrorOwner error;
    // The 0 tells libzip not to free the buffer, which stays with _bytes. It must outlive the
    // archive: _bytes is declared before _archive, so it is destroyed after it.
    std::unique_ptr<zip_source_t, SourceFree> source(
        zip_source_buffer_create(_bytes.constData(), zip_uint64_t(_bytes.size()), 0, &error.error));
    if (!source)
        throw EpubError(QStringLiteral("the file cannot be opened as a ZIP archive (%1)").arg(error.text()));
    // Only a successful open takes over the source. On failure it is still ours, and the
    // unique_ptr frees it during the throw.
    zip_t* archive = zip_open_from_source(source.get(), ZIP_RDONLY, &error.error);
    if (!archive)
        throw EpubError(QStringLiteral("the file is no readable ZIP archive (%1)").arg(error.text()));
    source.release(); // the archive owns its source from here on
    _archive.reset(archive);

    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!name)
            continue;
        const QString key = QString::fromUtf8(name);
        // A later entry of the same name replaces the earlier one: if entries 2 and 5 share a
        // name, find() gives 5. The folded table does the same for names that differ only in case.
        _byName.insert(key, quint64(i));
        _byFoldedName.insert(key.toCaseFolded(), quint64(i));
    }
}

ZipArchive::~ZipArchive() = default;

std::optional<quint64> ZipArchive::find(const QString& name) const
{
    if (const auto it = _byName.constFind(name); it != _byName.cend())
        return *it;
    if (const auto it = _byFoldedName.constFind(name.toCaseFolded()); it != _byFoldedName.cend())
        return *it;
    return std::nullopt;
}

QString ZipArchive::nameOf(quint64 index) const
{
    const char* name = zip_get_name(_archive.get(), index, ZIP_FL_ENC_GUESS);
    return name ? QString::fromUtf8(name) : QString();
}

quint64 ZipArchive::entryCount() const
{
    // libzip's count is signed and negative on error, which would turn into a huge number if cast
    // unchecked.
    const zip_int64_t count = zip_get_num_entries(_archive.get(), 0);
    return count > 0 ? quint64(count) : 0;
}

QByteArray ZipArchive::read(quint64 index)
{
    const auto bomb = [this] {
        return EpubError(QStringLiteral("the book unpacks to more than %1 MB, far more than any book "
                                        "holds; it looks like a ZIP bomb")
                             .arg(megabytes(_budget)));
    };
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(_archive.get(), index, 0, &stat) != 0)
        throw EpubError(QStringLiteral("%1 cannot be read (%2)")
                            .arg(nameOf(index), QString::fromUtf8(zip_strerror(_archive.get()))));
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > zip_uint64_t(_budgetLeft))
        throw bomb();

    std::unique_ptr<zip_file_t, FileClose> file(zip_fopen_index(_archive.get(), index, 0));
    if (!file)
        throw EpubError(QStringLiteral("%1 cannot be read (%2)")
                            .arg(nameOf(index), QString::fromUtf8(zip_strerror(_archive.get()))));

    QByteArray out;
    // Only saves regrowing the buffer; the loop below, not this size, decides how much is read.
    if (stat.valid & ZIP_STAT_SIZE)
        out.reserve(qsizetype(stat.size));
    constexpr qint64 kChunk = 64 * 1024;
    for (;;) {
        // One byte over the budget is enough to know it is spent.
        const qint64 want = std::min(kChunk, _budgetLeft + 1);
        const qsizetype before = out.size();
        out.resize(before + qsizetype(want));
        const zip_int64_t got = zip_fread(file.get(), out.data() + before, zip_uint64_t(want));
        if (got < 0)
            throw EpubError(QStringLiteral("%1 is damaged (%2)")
                                .arg(nameOf(index), QString::fromUtf8(zip_file_strerror(file.get()))));
        out.resize(before + qsizetype(got));
        // With 100 bytes left, an entry of exactly 100 passes: 101 are asked for, 100 arrive, 0
        // are left, and the next request for 1 byte gets 0 and ends the loop. An entry of 101
        // brings the budget to -1 and throws.
        _budgetLeft -= got;
        if (_budgetLeft < 0)
            throw bomb();
        if (got == 0)
            break;
    }
    return out;
}

} // namespace tevilo
