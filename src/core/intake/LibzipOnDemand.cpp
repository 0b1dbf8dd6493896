// libzip on demand: the libzip functions that the EPUB reader calls are
// defined here and forward to libzip, which is loaded with QLibrary on the
// first call, that is on the first EPUB. Linked at start, libzip and the
// libcrypto it brings cost every start about 1.6 MB resident and 4 ms.
//
// The definitions are hidden: they serve this library's own calls and never
// stand in for libzip's functions inside libzip itself. When libzip cannot be
// loaded, creating a source fails and its error text says why, so that the
// EPUB reader reports it like any other unreadable archive.
#define ZIP_EXTERN __attribute__((visibility("hidden")))
#include <zip.h>

#include <QByteArray>
#include <QLibrary>
#include <QString>

namespace {

#define TEVILO_LIBZIP_FUNCTIONS(X)                                                                                 \
    X(zip_error_init) X(zip_error_fini) X(zip_error_strerror) X(zip_source_buffer_create) X(zip_source_free)        \
    X(zip_open_from_source) X(zip_discard) X(zip_get_num_entries) X(zip_get_name) X(zip_stat_init)                 \
    X(zip_stat_index) X(zip_strerror) X(zip_fopen_index) X(zip_fread) X(zip_fclose) X(zip_file_strerror)

struct Libzip {
#define TEVILO_LIBZIP_POINTER(name) decltype(&::name) name = nullptr;
    TEVILO_LIBZIP_FUNCTIONS(TEVILO_LIBZIP_POINTER)
#undef TEVILO_LIBZIP_POINTER
    bool loaded = false;
    QByteArray failure; // why it could not be loaded

    Libzip()
    {
        QLibrary lib(QStringLiteral("zip"), TEVILO_LIBZIP_SOVERSION);
        if (!lib.load()) {
            failure = "the ZIP library could not be loaded: " + lib.errorString().toUtf8();
            return;
        }
        bool all = true;
#define TEVILO_LIBZIP_RESOLVE(name)                                                                                \
    name = reinterpret_cast<decltype(name)>(lib.resolve(#name));                                                   \
    all = all && name;
        TEVILO_LIBZIP_FUNCTIONS(TEVILO_LIBZIP_RESOLVE)
#undef TEVILO_LIBZIP_RESOLVE
        loaded = all;
        if (!loaded)
            failure = "the ZIP library " + lib.fileName().toUtf8() + " lacks functions the EPUB reader needs";
    }
};

// Loaded once, on the first call from any thread.
const Libzip& libzip()
{
    static const Libzip lib;
    return lib;
}

} // namespace

void zip_error_init(zip_error_t* error)
{
    if (libzip().loaded)
        return libzip().zip_error_init(error);
    error->zip_err = ZIP_ER_OK;
    error->sys_err = 0;
    error->str = nullptr;
}

void zip_error_fini(zip_error_t* error)
{
    if (libzip().loaded)
        libzip().zip_error_fini(error);
}

const char* zip_error_strerror(zip_error_t* error)
{
    return libzip().loaded ? libzip().zip_error_strerror(error) : libzip().failure.constData();
}

zip_source_t* zip_source_buffer_create(const void* data, zip_uint64_t length, int freeWhenDone, zip_error_t* error)
{
    if (libzip().loaded)
        return libzip().zip_source_buffer_create(data, length, freeWhenDone, error);
    if (error)
        error->zip_err = ZIP_ER_INTERNAL;
    return nullptr;
}

// Nothing below is reached without a source, so without libzip.
void zip_source_free(zip_source_t* source)
{
    if (libzip().loaded)
        libzip().zip_source_free(source);
}

zip_t* zip_open_from_source(zip_source_t* source, int flags, zip_error_t* error)
{
    return libzip().loaded ? libzip().zip_open_from_source(source, flags, error) : nullptr;
}

void zip_discard(zip_t* archive)
{
    if (libzip().loaded)
        libzip().zip_discard(archive);
}

zip_int64_t zip_get_num_entries(zip_t* archive, zip_flags_t flags)
{
    return libzip().loaded ? libzip().zip_get_num_entries(archive, flags) : -1;
}

const char* zip_get_name(zip_t* archive, zip_uint64_t index, zip_flags_t flags)
{
    return libzip().loaded ? libzip().zip_get_name(archive, index, flags) : nullptr;
}

void zip_stat_init(zip_stat_t* stat)
{
    if (libzip().loaded)
        libzip().zip_stat_init(stat);
}

int zip_stat_index(zip_t* archive, zip_uint64_t index, zip_flags_t flags, zip_stat_t* stat)
{
    return libzip().loaded ? libzip().zip_stat_index(archive, index, flags, stat) : -1;
}

const char* zip_strerror(zip_t* archive)
{
    return libzip().loaded ? libzip().zip_strerror(archive) : libzip().failure.constData();
}

zip_file_t* zip_fopen_index(zip_t* archive, zip_uint64_t index, zip_flags_t flags)
{
    return libzip().loaded ? libzip().zip_fopen_index(archive, index, flags) : nullptr;
}

zip_int64_t zip_fread(zip_file_t* file, void* buffer, zip_uint64_t length)
{
    return libzip().loaded ? libzip().zip_fread(file, buffer, length) : -1;
}

int zip_fclose(zip_file_t* file)
{
    return libzip().loaded ? libzip().zip_fclose(file) : -1;
}

const char* zip_file_strerror(zip_file_t* file)
{
    return libzip().loaded ? libzip().zip_file_strerror(file) : libzip().failure.constData();
}
