// libtevilo_pdf: the PDF reader, kept apart from App so that poppler and the
// libraries it brings are mapped on the first PDF rather than at every start.
// The intake loads it (intake/ReaderModule.h) and calls its one entry point.
#include "intake/PdfModule.h"

#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-page.h>

#include <climits>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <type_traits>

namespace {

using tevilo::StopFlag;
using tevilo::stopRequested;

// Poppler reports to stderr unless told otherwise; Tevilo keeps the console
// quiet and uses the last message, per thread, to describe a failure.
thread_local std::string t_lastPopplerMessage;

void keepPopplerMessage(const std::string& message, void*)
{
    t_lastPopplerMessage = message;
}

void silencePoppler()
{
    static std::once_flag once;
    std::call_once(once, [] { poppler::set_debug_error_function(&keepPopplerMessage, nullptr); });
}

struct PdfFailure {
    QString description;
};

std::unique_ptr<poppler::document> openDocument(const QByteArray& bytes)
{
    silencePoppler();
    t_lastPopplerMessage.clear();
    if (bytes.size() > INT_MAX)
        throw PdfFailure{QStringLiteral("the document is too large")};
    std::unique_ptr<poppler::document> document(
        poppler::document::load_from_raw_data(bytes.constData(), int(bytes.size())));
    if (!document) {
        QString description = QStringLiteral("the document is damaged or is no PDF");
        if (!t_lastPopplerMessage.empty())
            description += QStringLiteral(" (%1)").arg(QString::fromStdString(t_lastPopplerMessage));
        throw PdfFailure{description};
    }
    if (document->is_locked())
        throw PdfFailure{QStringLiteral("the document is protected by a password")};
    return document;
}

// Poppler ends every page with a form feed, as pdftotext does: a page
// without text gives the bare page break.
bool holdsText(QStringView text)
{
    for (const QChar c : text) {
        if (c != QLatin1Char('\f') && c != QLatin1Char('\n'))
            return true;
    }
    return false;
}

// The pages in order, one after the other. Once the text read holds more than
// `enough` characters (and some text), no further page is read, so the text
// is always the document's first pages, whole. Once `stop` is set, no further
// page is read and the document gives no text.
QString documentText(const QByteArray& bytes, qsizetype enough, const StopFlag* stop)
{
    const std::unique_ptr<poppler::document> document = openDocument(bytes);
    const int pages = document->pages();
    QString text;
    bool anyText = false;
    for (int i = 0; i < pages; ++i) {
        if (stopRequested(stop))
            throw PdfFailure{QStringLiteral("the extraction was stopped")};
        const std::unique_ptr<poppler::page> page(document->create_page(i));
        if (!page)
            continue;
        // The default text() is the physical layout, with columns padded by
        // spaces; the reading-order layout is what a reader wants.
        const poppler::ustring pageText
            = page->text(poppler::rectf(), poppler::page::text_layout_enum::non_raw_non_physical_layout);
        const qsizetype pageStart = text.size();
        text.append(reinterpret_cast<const QChar*>(pageText.data()), qsizetype(pageText.size()));
        if (!anyText)
            anyText = holdsText(QStringView(text).sliced(pageStart));
        if (enough >= 0 && text.size() > enough && anyText)
            break;
    }
    // A document whose pages hold no text at all (a scan) would come out as
    // a row of bare page breaks; it has nothing to separate, so it gives the
    // empty text.
    return anyText ? text : QString();
}

} // namespace

extern "C" Q_DECL_EXPORT bool tevilo_pdf_text(const QByteArray* bytes, qsizetype enough, const StopFlag* stop,
                                              QString* text)
{
    try {
        *text = documentText(*bytes, enough, stop);
        return true;
    } catch (const PdfFailure& failure) {
        *text = failure.description;
    } catch (const std::bad_alloc&) {
        *text = QStringLiteral("not enough memory to read the document");
    } catch (const std::exception& e) {
        *text = QString::fromUtf8(e.what());
    }
    return false;
}

static_assert(std::is_same_v<decltype(&tevilo_pdf_text), tevilo::PdfTextFunction>);
