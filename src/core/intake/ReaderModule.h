#pragma once

// The readers that bring large libraries with them, PDF (PdfModule.h) and
// EPUB (EpubModule.h), are modules of their own that the intake loads with
// QLibrary on the first document of their kind.
#include "LibraryFolders.h"

#include <QLibrary>

#include <atomic>

namespace tevilo {

// One reader module: its library's base name, its entry point's name and
// type, and what to say of a library without that entry point.
template <typename Function>
class ReaderModule
{
public:
    constexpr ReaderModule(const char* baseName, const char* entryPoint, const char* lacking)
        : _baseName(baseName)
        , _entryPoint(entryPoint)
        , _lacking(lacking)
    {
    }

    // The entry point from the first of `folders` whose module has it. On
    // failure it gives null, and `error` names every place tried and why
    // each one failed, a line each.
    Function load(const QStringList& folders, QString* error) const
    {
        Function found = nullptr;
        const char* entryPoint = _entryPoint;
        loadFromLibraryFolders(
            folders, QString::fromLatin1(_baseName),
            [&found, entryPoint](QLibrary& lib) { return (found = reinterpret_cast<Function>(lib.resolve(entryPoint))); },
            QString::fromLatin1(_lacking), QStringLiteral("no place to look for it"), error);
        return found;
    }

    // The same from Tevilo's library folders, kept once found; a failed
    // look is made again on the next document.
    Function installed(QString* error)
    {
        Function found = _installed.load();
        if (!found) {
            found = load(libraryFolders(), error);
            _installed.store(found);
        }
        return found;
    }

private:
    const char* _baseName;
    const char* _entryPoint;
    const char* _lacking;
    std::atomic<Function> _installed{nullptr};
};

} // namespace tevilo
