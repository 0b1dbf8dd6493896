// tevilo-extract FILE: imports FILE as the start screen's "Import" does (size
// check, kind sniffing, extraction, the 2,000,000-character cap) and writes
// the working text as UTF-8 to standard output. A refusal or reading error
// goes to standard error with the notice the screen would show, exit 1.
#include "DocumentImport.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fputs("usage: tevilo-extract FILE\n", stderr);
        return 2;
    }
    const QFileInfo info(args.at(1));
    tevilo::PickedFile file;
    file.path = info.filePath();
    file.name = info.fileName();
    file.size = info.size();

    int status = 1;
    // The screen's 300 ms pause only keeps its overlay from flickering.
    tevilo::importDocument(file, &app, std::chrono::milliseconds(0))
        .then(&app, [&status](const tevilo::ImportResult& result) {
            if (result.outcome != tevilo::ImportResult::Outcome::loaded) {
                std::fprintf(stderr, "%s\n", result.notice.toUtf8().constData());
                status = 1;
            } else {
                const tevilo::LoadedContent content = tevilo::loadImportedText(result.text);
                if (content.wasTrimmed)
                    std::fprintf(stderr, "%s\n", tevilo::contentTrimmedNotice().toUtf8().constData());
                const QByteArray out = content.fullText.toUtf8();
                std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
                std::fflush(stdout);
                status = 0;
            }
            QCoreApplication::exit(status);
        });
    app.exec();
    return status;
}
