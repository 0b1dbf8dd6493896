// libtevilo_pdf: the PDF reader, kept apart from App so that poppler and the
// libraries it brings are mapped on the first PDF rather than at every start.
// The intake loads it with loadPdfModule and calls its one entry point.
#include "intake/PdfModule.h"

#include <QThread>

#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-page.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <exception>
#include <future>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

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

// Below this a second thread costs more than it saves.
constexpr int kPagesWorthSplitting = 16;

struct PdfFailure {
    QString description;
};

// Opens its own document over the shared bytes: poppler documents are not
// to be shared between threads, the bytes (read-only) are.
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

// The text of pages [first, last), or less once `stop` is set (the caller
// looks at the flag again).
QString pagesText(const poppler::document& document, int first, int last, const StopFlag* stop)
{
    QString text;
    for (int i = first; i < last; ++i) {
        if (stopRequested(stop))
            break;
        const std::unique_ptr<poppler::page> page(document.create_page(i));
        if (page) {
            // The default text() is the physical layout, with columns padded
            // by spaces; the reading-order layout is what a reader wants.
            const poppler::ustring pageText
                = page->text(poppler::rectf(), poppler::page::text_layout_enum::non_raw_non_physical_layout);
            text.append(reinterpret_cast<const QChar*>(pageText.data()), qsizetype(pageText.size()));
        }
    }
    return text;
}

// Poppler ends every page with a form feed, as pdftotext does. A document
// whose pages hold no text at all (a scan) would come out as a row of bare
// page breaks; it has nothing to separate, so it gives the empty text.
QString withoutBarePageBreaks(QString text)
{
    for (const QChar c : std::as_const(text)) {
        if (c != QLatin1Char('\f') && c != QLatin1Char('\n'))
            return text;
    }
    return QString();
}

// The pages go out in short runs to whichever of the threads is free, so that
// neither idles while the other still has half the book: pages differ in
// weight, and a busy machine gives the two threads unequal shares of its
// cores. The runs are joined in page order. Once the runs done hold more than
// `enough` characters (and some text), no further run is handed out; the runs
// already taken are finished, so the text is always the document's first
// pages, whole. Once `stop` is set, each thread ends before its next page
// and the document gives no text.
QString documentText(const QByteArray& bytes, qsizetype enough, const StopFlag* stop)
{
    const std::unique_ptr<poppler::document> document = openDocument(bytes);
    const int pages = document->pages();
    constexpr int kPagesPerRun = 4;
    const int runs = (pages + kPagesPerRun - 1) / kPagesPerRun;
    std::vector<QString> runTexts(static_cast<size_t>(runs));
    std::atomic<int> nextRun{0};
    std::atomic<qsizetype> doneLength{0};
    std::atomic<bool> anyText{false};
    const auto takeRuns = [&](const poppler::document& reader) {
        for (int run = nextRun++; run < runs && !stopRequested(stop); run = nextRun++) {
            QString& runText = runTexts[size_t(run)];
            runText = pagesText(reader, run * kPagesPerRun, std::min(pages, (run + 1) * kPagesPerRun), stop);
            if (!anyText && !withoutBarePageBreaks(runText).isEmpty())
                anyText = true;
            if (enough >= 0 && (doneLength += runText.size()) > enough && anyText)
                nextRun = runs;
        }
    };
    if (pages < kPagesWorthSplitting || QThread::idealThreadCount() < 2) {
        takeRuns(*document);
    } else {
        // A thread of its own, not the pool: the pool may be busy with the
        // very worker that waits here. Either thread that fails stops the
        // other after its current run.
        std::future<void> helper = std::async(std::launch::async, [&bytes, &takeRuns, &nextRun, runs, stop] {
            try {
                if (stopRequested(stop))
                    return;
                const std::unique_ptr<poppler::document> own = openDocument(bytes);
                takeRuns(*own);
            } catch (...) {
                nextRun = runs;
                throw;
            }
        });
        try {
            takeRuns(*document);
        } catch (...) {
            nextRun = runs;
            helper.wait();
            throw;
        }
        helper.get();
    }
    if (stopRequested(stop))
        throw PdfFailure{QStringLiteral("the extraction was stopped")};

    qsizetype length = 0;
    for (const QString& runText : runTexts)
        length += runText.size();
    QString text;
    text.reserve(length);
    for (QString& runText : runTexts) {
        text += runText;
        runText = QString();
    }
    return withoutBarePageBreaks(std::move(text));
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
