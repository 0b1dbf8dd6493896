/*
 * Turns a worker's failure into text for the user. ReadError keeps its description as a QString
 * for display and as UTF-8 bytes for what(), and failureDescription() rethrows the exception it is
 * given to find its type, peeling off Qt's wrapper first.
 */
#include "intake/IntakeError.h"

#include <QCoreApplication>
#include <QUnhandledException>

#include <new>

namespace tevilo {

// `_description` must stay declared before `_what`, which is encoded from it.
ReadError::ReadError(QString description)
    : _description(std::move(description))
    , _what(_description.toUtf8())
{
}

QString failureDescription(std::exception_ptr failure)
{
    // QtConcurrent wraps foreign exceptions; unwrap them so that the user
    // reads the cause and not "QUnhandledException".
    for (int unwrapped = 0; failure && unwrapped < 4; ++unwrapped) {
        try {
            std::rethrow_exception(failure);
        } catch (const ReadError& e) {
            return e.description();
        } catch (const QUnhandledException& e) {
            if (!e.exception())
                return QCoreApplication::translate("IntakeError", "the background worker failed");
            // Goes round again with the inner exception; after four wrappers the loop ends in the
            // unknown phrase.
            failure = e.exception();
        } catch (const std::bad_alloc&) {
            return QCoreApplication::translate("IntakeError", "not enough memory");
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        } catch (...) {
            return QCoreApplication::translate("IntakeError", "an unknown failure");
        }
    }
    return QCoreApplication::translate("IntakeError", "an unknown failure");
}

} // namespace tevilo
