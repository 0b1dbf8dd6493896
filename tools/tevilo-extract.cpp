// tevilo-extract FILE: imports FILE as the start screen's "Import" does (size
// check, kind sniffing, extraction, the 2,000,000-character cap) and writes
// the working text as UTF-8 to standard output, exit 0. A refusal or reading
// error goes to standard error with the notice the screen would show, exit 1.
#include "intake/DocumentImport.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: tevilo-extract FILE\n", stderr);
        return 2;
    }
    // The argument's own bytes: a file name need not be valid UTF-8.
    const tevilo::PickedFile file = tevilo::PickedFile::at(tevilo::pathFromSystem(argv[1]));

    QFutureWatcher<tevilo::ImportResult> watcher;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &app, [&watcher] {
        int status = 1;
        const QFuture<tevilo::ImportResult> done = watcher.future();
        if (done.resultCount() == 0) {
            std::fputs("Error reading file: the import stopped without a result\n", stderr);
        } else if (const tevilo::ImportResult& result = done.result();
                   result.outcome != tevilo::ImportResult::Outcome::loaded) {
            std::fprintf(stderr, "%s\n", result.notice.toUtf8().constData());
        } else {
            // The import has capped the text already, on its worker.
            const tevilo::LoadedContent& content = result.content;
            if (content.wasTrimmed)
                std::fprintf(stderr, "%s\n", tevilo::contentTrimmedNotice().toUtf8().constData());
            const QByteArray out = content.fullText.toUtf8();
            std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
            std::fflush(stdout);
            status = 0;
        }
        QCoreApplication::exit(status);
    });
    // Started from inside the event loop, and its end taken through the
    // watcher's queued signal: an import that ends at once (a refusal) then
    // still ends the loop instead of finishing before the loop has begun.
    // The screen's 300 ms pause only keeps its overlay from flickering.
    QTimer::singleShot(0, &app, [&watcher, &app, &file] {
        watcher.setFuture(tevilo::importDocument(file, &app, std::chrono::milliseconds(0)));
    });
    return app.exec();
}
