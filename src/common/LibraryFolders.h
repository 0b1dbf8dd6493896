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

} // namespace tevilo
