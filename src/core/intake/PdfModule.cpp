#include "intake/PdfModule.h"

#include <QDir>
#include <QLibrary>

namespace tevilo {

PdfTextFunction loadPdfModule(const QStringList& folders, QString* error)
{
    QStringList failures;
    for (const QString& folder : folders) {
        // The base name with the interface version, as App is loaded:
        // libtevilo_pdf.so.N. A loaded library stays loaded.
        QLibrary lib(QDir(folder).filePath(QStringLiteral("tevilo_pdf")), QStringLiteral(TEVILO_LIBRARY_SOVERSION));
        if (!lib.load()) {
            failures.append(QStringLiteral("  %1: %2").arg(folder, lib.errorString()));
            continue;
        }
        if (auto read = reinterpret_cast<PdfTextFunction>(lib.resolve(pdfTextEntryPoint)))
            return read;
        failures.append(QStringLiteral("  %1: %2 has no PDF entry point").arg(folder, lib.fileName()));
    }
    if (error) {
        *error = folders.isEmpty() ? QStringLiteral("no place to look for it")
                                   : QStringLiteral("looked in:\n") + failures.join(QLatin1Char('\n'));
    }
    return nullptr;
}

} // namespace tevilo
