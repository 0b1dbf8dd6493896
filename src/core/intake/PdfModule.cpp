/*
 * Looks through the given folders for the PDF module and returns its entry point, or null.
 */
#include "intake/PdfModule.h"

#include "LibraryFolders.h"

#include <QLibrary>

namespace tevilo {

PdfTextFunction loadPdfModule(const QStringList& folders, QString* error)
{
    PdfTextFunction read = nullptr;
    // The lambda stores the resolved pointer in `read` and also returns it.
    loadFromLibraryFolders(
        folders, QStringLiteral("tevilo_pdf"),
        [&read](QLibrary& lib) { return (read = reinterpret_cast<PdfTextFunction>(lib.resolve(pdfTextEntryPoint))); },
        QStringLiteral("has no PDF entry point"), QStringLiteral("no place to look for it"), error);
    return read;
}

} // namespace tevilo
