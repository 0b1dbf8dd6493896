#pragma once

// The readers that bring large libraries with them, PDF (PdfModule.h) and
// EPUB (EpubModule.h), are modules of their own that the intake loads with
// QLibrary on the first document of their kind.
#include "LibraryFolders.h"

#include <QLibrary>

#include <atomic>

namespace tevilo {

// The entry point `entryPoint` of the module `baseName` from the first of
// `folders` that holds it. On failure it gives null, and `error` names every
// place tried and why each one failed, a line each (a module without the
// entry point told by `lacking`).
template <typename Function>
Function loadReaderModule(const QStringList& folders, const QString& baseName, const char* entryPoint,
                          const QString& lacking, QString* error)
{
    Function found = nullptr;
    loadFromLibraryFolders(
        folders, baseName,
        [&found, entryPoint](QLibrary& lib) { return (found = reinterpret_cast<Function>(lib.resolve(entryPoint))); },
        lacking, QStringLiteral("no place to look for it"), error);
    return found;
}

// The same from Tevilo's library folders, kept in `installed` once found; a
// failed look is made again on the next document.
template <typename Function>
Function installedReaderModule(std::atomic<Function>& installed, const QString& baseName, const char* entryPoint,
                               const QString& lacking, QString* error)
{
    Function found = installed.load();
    if (!found) {
        found = loadReaderModule<Function>(libraryFolders(), baseName, entryPoint, lacking, error);
        installed.store(found);
    }
    return found;
}

} // namespace tevilo
