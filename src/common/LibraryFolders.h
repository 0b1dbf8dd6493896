#pragma once

// Where Tevilo's own libraries (App, which the engine runs, and the PDF
// reader, which the intake loads on the first PDF) are looked for: beside the
// program in the build tree (lib/ next to bin/), in the installed tree's
// private folder, beside the program itself, and in an Apple bundle's
// frameworks. A target that includes this defines TEVILO_PKGLIB_FROM_BIN, the
// installed folder relative to the program's (e.g. ../lib/tevilo), and
// TEVILO_LIBRARY_SOVERSION, the interface version in the libraries' names.
#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

#if !defined(TEVILO_PKGLIB_FROM_BIN) || !defined(TEVILO_LIBRARY_SOVERSION)
#error "LibraryFolders.h needs TEVILO_PKGLIB_FROM_BIN and TEVILO_LIBRARY_SOVERSION"
#endif

namespace tevilo {

inline QStringList libraryFolders()
{
    const QDir bin(QCoreApplication::applicationDirPath());
    return {
        QDir::cleanPath(bin.filePath(QStringLiteral("../lib"))),
        QDir::cleanPath(bin.filePath(QStringLiteral(TEVILO_PKGLIB_FROM_BIN))),
        QDir::cleanPath(bin.path()),
        QDir::cleanPath(bin.filePath(QStringLiteral("../Frameworks/App.framework"))),
    };
}

// Loads the library `baseName` with the interface version (libApp.so.N,
// libtevilo_pdf.so.N) from the first of `folders` where `resolve` finds its
// entry points; `resolve` takes the loaded library and says whether it did.
// A loaded library stays loaded. On failure `error` gets `nowhere` when there
// were no folders, otherwise every place tried and why it failed, a line
// each, a library without its entry points told by `lacking`.
template <typename Resolve>
bool loadFromLibraryFolders(const QStringList& folders, const QString& baseName, Resolve&& resolve,
                            const QString& lacking, const QString& nowhere, QString* error)
{
    QStringList failures;
    for (const QString& folder : folders) {
        QLibrary lib(QDir(folder).filePath(baseName), QStringLiteral(TEVILO_LIBRARY_SOVERSION));
        if (!lib.load()) {
            failures.append(QStringLiteral("  %1: %2").arg(folder, lib.errorString()));
            continue;
        }
        if (resolve(lib))
            return true;
        failures.append(QStringLiteral("  %1: %2 %3").arg(folder, lib.fileName(), lacking));
    }
    if (error)
        *error = folders.isEmpty() ? nowhere : QStringLiteral("looked in:\n") + failures.join(QLatin1Char('\n'));
    return false;
}

} // namespace tevilo
