// libtevilo_epub: the EPUB reader, kept apart from App so that libzip and the
// libraries it brings are mapped on the first EPUB rather than at every
// start. The intake loads it and calls its one entry point (EpubModule.h).
#include "epub/EpubBook.h"
#include "epub/EpubError.h"
#include "epub/HtmlText.h"
#include "intake/EpubModule.h"
#include "text/TextTrim.h"

#include <QtGlobal>

#include <exception>
#include <new>
#include <type_traits>

namespace tevilo {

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


} // namespace tevilo

extern "C" Q_DECL_EXPORT bool tevilo_epub_text(const QByteArray* bytes, const tevilo::StopFlag* stop, QString* text)
{
    using tevilo::EpubBook;
    try {
        const EpubBook book = EpubBook::open(*bytes, stop);
        QString chapters;
        tevilo::_appendEpubChaptersText(&book.chapters(), chapters, stop);
        *text = std::move(chapters);
        return true;
    } catch (const tevilo::EpubError& e) {
        *text = e.description();
    } catch (const std::bad_alloc&) {
        *text = QStringLiteral("not enough memory to unpack the book");
    } catch (const std::exception& e) {
        *text = QString::fromUtf8(e.what());
    }
    return false;
}

// The entry point keeps the type the intake calls it through.
static_assert(std::is_same_v<decltype(&tevilo_epub_text), tevilo::EpubTextFunction>);
