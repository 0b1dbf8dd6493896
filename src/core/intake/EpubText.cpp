/*
 * Gets an EPUB's text by way of a reader function from a separately loaded module. Both worker
 * calls fetch that function from the one shared s_reader and hand it to textThrough, which runs
 * it, collapses the separators and turns each failure into a fixed text.
 */
#include "intake/EpubText.h"

#include "intake/EpubModule.h"
#include "intake/ReaderModule.h"
#include "text/TextTrim.h"
#include "text/WhiteSpace.h"

#include <QCoreApplication>

namespace tevilo {

namespace {

// Initialised at compile time, so it adds no start-up code and does not depend on initialisation
// order.
constinit ReaderModule<EpubTextFunction> s_reader("tevilo_epub", epubTextEntryPoint, "has no EPUB entry point");

QString textThrough(EpubTextFunction read, const QByteArray& bytes, const StopFlag* stop, const QString& loadError)
{
    if (!read)
        return epubErrorText(QCoreApplication::translate("EpubText", "the EPUB reader could not be loaded; %1").arg(loadError));
    QString chapters;
    // After a stop the description is of no use, so the flag decides before an error text is
    // built.
    if (!read(&bytes, stop, &chapters))
        return stopRequested(stop) ? QString() : epubErrorText(chapters);
    const QString text = collapseSeparators(chapters, stop);
    // A stopped collapse returns the empty text, which would otherwise pass for a book without
    // text.
    if (stopRequested(stop))
        return QString();
    return text.isEmpty() ? noTextInEpubText() : text;
}

} // namespace

QString noFileDataText()
{
    return QCoreApplication::translate("EpubText", "Error: No file data found.");
}

QString noTextInEpubText()
{
    return QCoreApplication::translate("EpubText", "No text found in EPUB.");
}

QString epubErrorText(const QString& description)
{
    return QCoreApplication::translate("EpubText", "Error extracting EPUB: %1").arg(description);
}

QString collapseSeparators(QStringView text, const StopFlag* stop)
{
    // Each input character writes at most one, so the input's size is enough and the writes need
    // no bounds check.
    QString out(text.size(), Qt::Uninitialized);
    QChar* const begin = out.data();
    QChar* dst = begin;
    // Lives outside the stretch loop, so a run that crosses a boundary still becomes one space.
    bool inRun = false;
    // A book's whole text: in stretches, with a look at `stop` before each.
    constexpr qsizetype kStretch = 1 << 16;
    for (qsizetype from = 0; from < text.size(); from += kStretch) {
        if (stopRequested(stop))
            return QString();
        for (const QChar c : text.sliced(from, std::min(kStretch, text.size() - from))) {
            if (isSeparator(c.unicode())) {
                if (!inRun)
                    *dst++ = QLatin1Char(' ');
                inRun = true;
            } else {
                *dst++ = c;
                inRun = false;
            }
        }
    }
    const QStringView kept = trimmed(QStringView(begin, dst - begin));
    return kept.toString();
}

QString _extractEpubTextInWorker(const QByteArray& bytes, const StopFlag* stop)
{
    QString error;
    const EpubTextFunction read = s_reader.installed(&error);
    return textThrough(read, bytes, stop, error);
}

QString _extractEpubTextInWorker(const QByteArray& bytes, const QStringList& readerFolders)
{
    QString error;
    const EpubTextFunction read = s_reader.load(readerFolders, &error);
    return textThrough(read, bytes, nullptr, error);
}

} // namespace tevilo
