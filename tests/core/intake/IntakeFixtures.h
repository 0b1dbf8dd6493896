#pragma once

#include "intake/PickedFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFuture>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <utility>
#include <vector>

#include <ostream>

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace tevilo::testing {

// Spins the event loop until the future is done (continuations run on the
// application object's thread), then returns its result, rethrowing its
// failure.
template <typename T>
T await(QFuture<T> future, int timeoutMs = 60000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!future.isFinished() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!future.isFinished())
        throw std::runtime_error("future did not finish in time");
    return future.result();
}

// A ZIP archive in memory; entries in the given order, deflated unless
// `stored`.
struct ZipEntry {
    QString name;
    QByteArray data;
    bool stored = false;
};
QByteArray makeZip(const std::vector<ZipEntry>& entries);

// A minimal EPUB: mimetype, container.xml, the OPF at OEBPS/content.opf with
// the given manifest items and spine, plus the files.
struct EpubItem {
    EpubItem(QString id_, QString href_, QByteArray data_,
             QString mediaType_ = QStringLiteral("application/xhtml+xml"), bool inSpine_ = true)
        : id(std::move(id_)), href(std::move(href_)), data(std::move(data_)), mediaType(std::move(mediaType_))
        , inSpine(inSpine_)
    {
    }
    QString id;
    QString href;      // relative to OEBPS/
    QByteArray data;   // the file's content
    QString mediaType = QStringLiteral("application/xhtml+xml");
    QString properties;
    bool inSpine = true;
    bool linear = true;
    QString file;      // the entry's name under OEBPS/, when it differs from href
    bool hasFile = true;
};
// `folder` puts the whole book one folder down in the archive ("epub/").
QByteArray makeEpub(const std::vector<EpubItem>& items, const QString& spineToc = QString(),
                    const QString& folder = QString());

// An XHTML chapter whose body holds `bodyMarkup`.
QByteArray xhtml(const QString& bodyMarkup);

// An EPUB 3 navigation document; `listMarkup` is the <ol> of the toc nav.
QByteArray navDocument(const QString& listMarkup);

// A PDF written by QPdfWriter, one page per entry of `pages`, each line of a
// page's text drawn as one line.
QByteArray makePdf(const QStringList& pages);

// An EPUB of `chapters` chapters, each some 20,000 characters of plain
// paragraphs.
QByteArray makeLongEpub(int chapters);

// Writes bytes to a file in a temporary folder and describes it as the
// dialog would.
class TempFiles {
public:
    PickedFile write(const QString& name, const QByteArray& bytes);

private:
    QTemporaryDir _dir;
};

} // namespace tevilo::testing
