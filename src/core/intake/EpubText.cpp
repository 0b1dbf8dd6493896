#include "intake/EpubText.h"

#include "intake/EpubError.h"
#include "intake/HtmlText.h"
#include "text/TextTrim.h"
#include "text/WhiteSpace.h"

#include <new>

namespace tevilo {

QString noFileDataText()
{
    return QStringLiteral("Error: No file data found.");
}

QString noTextInEpubText()
{
    return QStringLiteral("No text found in EPUB.");
}

QString epubErrorText(const QString& description)
{
    return QStringLiteral("Error extracting EPUB: ") + description;
}

void _appendEpubChaptersText(const EpubChapterList* chapters, QString& buffer, const StopFlag* stop)
{
    if (!chapters)
        return;
    // The list is already in depth-first order, each chapter before its
    // sub-chapters, so one pass visits them as the contents nest them.
    for (const EpubChapter& chapter : *chapters) {
        if (stopRequested(stop))
            return;
        if (chapter.markup.isEmpty())
            continue;
        const QString body = bodyTextContent(chapter.markup);
        const QStringView text = trimmed(body);
        if (text.isEmpty())
            continue;
        buffer += text;
        buffer += QLatin1String("\n\n");
    }
}

QString collapseSeparators(QStringView text, const StopFlag* stop)
{
    QString out(text.size(), Qt::Uninitialized);
    QChar* const begin = out.data();
    QChar* dst = begin;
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
    try {
        const EpubBook book = EpubBook::open(bytes, stop);
        QString buffer;
        _appendEpubChaptersText(&book.chapters(), buffer, stop);
        const QString text = collapseSeparators(buffer, stop);
        if (stopRequested(stop))
            return QString();
        return text.isEmpty() ? noTextInEpubText() : text;
    } catch (const EpubError& e) {
        return epubErrorText(e.description());
    } catch (const std::bad_alloc&) {
        return epubErrorText(QStringLiteral("not enough memory to unpack the book"));
    } catch (const std::exception& e) {
        return epubErrorText(QString::fromUtf8(e.what()));
    }
}

} // namespace tevilo
