/*
 * Builds the books and files the intake tests read, in memory as far as possible. An EPUB comes
 * about in layers: chapter markup is wrapped into XHTML, the items become a manifest, a spine and
 * a list of entries, and the zip writer turns that list into bytes. PDFs are painted with Qt
 * instead. Only the last method touches the disk, and it hands back the description that the code
 * under test takes as input. Failures to build an archive or write a file are thrown as
 * std::runtime_error.
 */
#include "IntakeFixtures.h"

#include <QBuffer>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <memory>
#include <stdexcept>

#include <zip.h>

namespace tevilo::testing {

QByteArray makeZip(const std::vector<ZipEntry>& entries)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(source, ZIP_TRUNCATE, &error);
    if (!archive)
        throw std::runtime_error("cannot create zip");
    // The archive takes over the source and releases it on close. This extra reference keeps it
    // alive so that the finished bytes can be read back; the zip_source_free at the end gives it
    // up.
    zip_source_keep(source);
    std::vector<QByteArray> keep; // libzip reads the data at close
    for (const ZipEntry& e : entries) {
        // The copy shares its bytes with the entry, and when the vector grows only the QByteArray
        // objects move, so the pointer handed to libzip stays valid.
        keep.push_back(e.data);
        zip_source_t* data = zip_source_buffer(archive, keep.back().constData(), zip_uint64_t(keep.back().size()), 0);
        const zip_int64_t index = zip_file_add(archive, e.name.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8);
        if (index < 0)
            throw std::runtime_error("cannot add zip entry");
        zip_set_file_compression(archive, zip_uint64_t(index), e.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    }
    // Only now is the archive written into the source, so its size and content must be read after
    // this.
    if (zip_close(archive) != 0)
        throw std::runtime_error("cannot write zip");
    zip_stat_t stat;
    zip_source_stat(source, &stat);
    QByteArray out(qsizetype(stat.size), Qt::Uninitialized);
    zip_source_open(source);
    zip_source_read(source, out.data(), stat.size);
    zip_source_close(source);
    zip_source_free(source);
    zip_error_fini(&error);
    return out;
}

// The markup goes in unescaped, so the caller must pass well-formed XHTML with its entities
// already in place.
QByteArray xhtml(const QString& bodyMarkup)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\">"
                           "<head><title>t</title></head><body>")
            + bodyMarkup + QStringLiteral("</body></html>"))
        .toUtf8();
}

QByteArray navDocument(const QString& listMarkup)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" "
                           "xmlns:epub=\"http://www.idpf.org/2007/ops\"><head><title>toc</title></head><body>"
                           "<nav epub:type=\"toc\" id=\"toc\"><h1>Contents</h1>")
            + listMarkup + QStringLiteral("</nav></body></html>"))
        .toUtf8();
}

QByteArray makeEpub(const std::vector<EpubItem>& items, const QString& spineToc, const QString& folder)
{
    QString manifest;
    QString spine;
    for (const EpubItem& item : items) {
        // All values go into one arg call, which replaces the markers in a single pass. With
        // chained calls, an href holding "%20" would itself be taken for a marker.
        manifest += QStringLiteral("<item id=\"%1\" href=\"%2\" media-type=\"%3\"%4/>")
                        .arg(item.id, item.href, item.mediaType,
                             item.properties.isEmpty() ? QString()
                                                       : QStringLiteral(" properties=\"%1\"").arg(item.properties));
        // An item outside the spine still stands in the manifest, as a navigation document or a
        // picture may.
        if (item.inSpine)
            spine += QStringLiteral("<itemref idref=\"%1\"%2/>")
                         .arg(item.id, item.linear ? QString() : QStringLiteral(" linear=\"no\""));
    }
    const QString opf = QStringLiteral("<?xml version=\"1.0\"?>\n<package xmlns=\"http://www.idpf.org/2007/opf\" "
                                       "version=\"3.0\"><metadata/><manifest>%1</manifest><spine%2>%3</spine></package>")
                            .arg(manifest,
                                 spineToc.isEmpty() ? QString() : QStringLiteral(" toc=\"%1\"").arg(spineToc), spine);
    // The EPUB container format wants mimetype first and uncompressed, and it stays at the root
    // even when a folder is given. The folder must bring its own slash; the path inside
    // container.xml does not change with it.
    std::vector<ZipEntry> entries{
        {QStringLiteral("mimetype"), "application/epub+zip", true},
        {folder + QStringLiteral("META-INF/container.xml"),
         "<?xml version=\"1.0\"?><container version=\"1.0\" xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">"
         "<rootfiles><rootfile full-path=\"OEBPS/content.opf\" media-type=\"application/oebps-package+xml\"/>"
         "</rootfiles></container>"},
        {folder + QStringLiteral("OEBPS/content.opf"), opf.toUtf8()},
    };
    for (const EpubItem& item : items) {
        // Without a file the manifest names something the archive lacks, which lets a test build a
        // broken book.
        if (item.hasFile)
            entries.push_back({folder + QStringLiteral("OEBPS/") + (item.file.isEmpty() ? item.href : item.file), item.data});
    }
    return makeZip(entries);
}

QByteArray makePdf(const QStringList& pages)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The scope ends the painter first and the writer after it, which completes the PDF; the bytes
    // are not whole before that.
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // At 72 dots per inch one unit is one point, so the lines below stand 18 points apart.
        writer.setResolution(72);
        QPainter painter(&writer);
        QFont font = painter.font();
        font.setPointSize(12);
        painter.setFont(font);
        for (qsizetype i = 0; i < pages.size(); ++i) {
            // The writer starts out on its first page, so a new one is needed only between pages.
            if (i > 0)
                writer.newPage();
            int y = 40;
            for (const QString& line : pages.at(i).split(QLatin1Char('\n'))) {
                // An empty line draws nothing but still moves down, leaving a gap. Nothing wraps
                // or breaks, so a page with too many lines runs off its end.
                if (!line.isEmpty())
                    painter.drawText(40, y, line);
                y += 18;
            }
        }
    }
    return bytes;
}

QByteArray makeLongEpub(int chapters)
{
    QString body;
    // Whole paragraphs are added until the markup, tags included, reaches 20,000 characters, so it
    // ends slightly above that.
    for (int i = 0; body.size() < 20'000; ++i)
        body += QStringLiteral("<p>Paragraph %1 of the long book, where nothing much happens at length.</p>\n").arg(i);
    const QByteArray chapter = xhtml(body);
    std::vector<EpubItem> items;
    for (int i = 0; i < chapters; ++i)
        items.emplace_back(QStringLiteral("c%1").arg(i), QStringLiteral("c%1.xhtml").arg(i), chapter);
    return makeEpub(items);
}

// The file lasts as long as this object's folder, and a name used twice overwrites the earlier
// file. It is closed on return, so the caller finds all its bytes on disk.
PickedFile TempFiles::write(const QString& name, const QByteArray& bytes)
{
    PickedFile file;
    file.path = _dir.filePath(name);
    file.name = name;
    file.size = bytes.size();
    QFile out(file.path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write fixture");
    return file;
}

} // namespace tevilo::testing
