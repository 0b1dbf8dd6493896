/*
 * Drives the start screen's import from end to end: a file arrives through the file-open dialog or
 * a drop, is read while the event loop runs, and ends in the field, in a notice, or in no change
 * at all. ImportShell builds the window and answers the dialog's channel itself, so a case picks a
 * file by setting a path. The import ends later than the call that starts it, so the cases wait
 * for importFinished before they look at the field, the notices and the overlay. Real files in a
 * temporary directory stand behind most cases.
 */
#include "components/Animations.h"
#include "components/MultiLineField.h"
#include "components/NoticeHost.h"
#include "components/RaisedButton.h"
#include "components/TextIconButton.h"
#include "Engine.h"
#include "intake/DocumentImport.h"
#include "MethodChannel.h"
#include "Navigator.h"
#include "PluginChannels.h"
#include "plugins/FileOpenDialog.h"
#include "screens/home/HomeScreen.h"
#include "screens/home/LoadingOverlay.h"
#include "screens/reader/ReaderScreen.h"

#include <QBackingStore>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tevilo;

namespace {

// Delivers a drag that enters `target` and drops there, as a desktop would.
void dropOn(QWidget* target, const QList<QUrl>& urls)
{
    // The events hold only a pointer to this data, so it has to outlive both sendEvent calls.
    // These deliver synchronously: on return the drop has been handled, though an import it
    // started may still be running.
    QMimeData mime;
    mime.setUrls(urls);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

// A window with the start screen, an engine whose file-open dialog is a test
// double answering with `answer` (a path, or empty for a cancel).
struct ImportShell {
    // The handler captures this, so the shell must stay where it was built. It also reads home,
    // which is assigned further down; that works because nothing asks for the dialog before the
    // constructor is done.
    ImportShell()
        : engine(nullptr)
    {
        Animations::setEnabled(false);
        FileOpenDialog::registerWith(engine.messenger());
        // This channel object ends with the constructor, while its handler goes on answering the
        // calls made later by the cases.
        const engine::MethodChannel native(engine.messenger(), channels::fileOpenDialog::name());
        native.setMethodCallHandler([this](const QString&, const QVariant& args, engine::MethodChannel::ResultCallback result) {
            ++dialogs;
            extensions = args.value<channels::fileOpenDialog::PickFileRequest>().extensions;
            // Sampled while the dialog is being asked for, as the overlay is gone again by the
            // time a case could look.
            overlayDuringDialog = home->loadingOverlay() != nullptr;
            // A cancel is a successful reply with a null value, not an error.
            if (answer.isEmpty()) {
                result(engine::MethodResult::success(QVariant()));
                return;
            }
            // A size set by the case overrides the real one, so a one-byte file can be announced
            // as larger than the limit without writing that much.
            const PickedFile file{answer, QFileInfo(answer).fileName(),
                                  answerSize >= 0 ? answerSize : QFileInfo(answer).size()};
            result(engine::MethodResult::success(QVariant::fromValue(file)));
        });
        root.resize(1000, 760);
        nav = new Navigator(&root);
        nav->resize(root.size());
        // No book exists at this path, so an enabled start button or a filled text in these cases
        // comes from the field or an import, not from the default book.
        home = new HomeScreen(QStringLiteral(":/no/book.txt"));
        nav->setRoot(home);
        notices = new NoticeHost(&root);
        root.show();
    }

    QString write(const QString& name, const QByteArray& bytes)
    {
        // The file closes as f leaves scope, so the bytes are on disk before the caller hands the
        // path to an import.
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    // Runs an import of `path` through the dialog and waits for its end.
    void import(const QString& path, qint64 size = -1)
    {
        // An empty path makes the dialog answer as cancelled, which must still end in
        // importFinished.
        answer = path;
        answerSize = size;
        QSignalSpy done(home, &HomeScreen::importFinished);
        home->importButton()->click();
        // The wait sees only signals emitted after it begins, so it relies on the import not
        // ending inside click().
        EXPECT_TRUE(done.wait(10000));
    }
    QStringList shownNotices() const
    {
        // The queued notices are counted with the visible one, so that a second notice waiting
        // behind the first cannot go unnoticed.
        QStringList all;
        if (!notices->currentMessage().isEmpty())
            all << notices->currentMessage();
        return all + notices->queued();
    }

    // Members are destroyed in reverse order, so the window goes first, then the directory with
    // its files, and the engine last. Keep the engine above root, so that its messenger is still
    // there while the widgets are torn down.
    engine::Engine engine;
    QTemporaryDir dir;
    QWidget root;
    Navigator* nav;
    HomeScreen* home;
    NoticeHost* notices;
    QString answer;
    // Any negative value means the file's real size.
    qint64 answerSize = -1;
    int dialogs = 0;
    QStringList extensions;
    bool overlayDuringDialog = false;
};

} // namespace

TEST(ImportFlow, CancelChangesNothingAndRemovesTheOverlay)
{
    ImportShell s;
    s.home->textField()->setText(QStringLiteral("kept"));
    s.import(QString());
    EXPECT_EQ(s.dialogs, 1);
    // The lists are compared in order, so the order of the extensions counts as well.
    EXPECT_EQ(s.extensions, (QStringList{QStringLiteral("txt"), QStringLiteral("md"), QStringLiteral("pdf"), QStringLiteral("epub")}));
    EXPECT_TRUE(s.overlayDuringDialog);
    EXPECT_EQ(s.home->loadingOverlay(), nullptr);
    EXPECT_FALSE(s.home->state().isProcessing());
    EXPECT_EQ(s.home->textField()->text(), QStringLiteral("kept"));
    EXPECT_TRUE(s.shownNotices().isEmpty());
}

TEST(ImportFlow, RefusalsShowTheirNoticeAndKeepTheField)
{
    ImportShell s;
    s.home->textField()->setText(QStringLiteral("kept"));
    // The first file holds one byte but is announced as 10 * 1024 * 1024 + 1 = 10485761, one over
    // the limit, so the refusal must come from the announced size. The second needs its length of
    // 6 spelled out, because its first byte is a zero that would end a plain C string. The third
    // is never written. Its empty notice stands for a message of which only the beginning is
    // fixed.
    const struct { QString path; qint64 size; QString notice; } cases[] = {
        {s.write(QStringLiteral("big.txt"), "x"), 10485761, QStringLiteral("File too large. Max size is 10 MB.")},
        {s.write(QStringLiteral("bin.txt"), QByteArray("\x00\x01\x02\x03\xff\xfe", 6)), -1,
         QStringLiteral("Unsupported file type. Please use TXT, MD, PDF, or EPUB.")},
        {s.dir.filePath(QStringLiteral("gone.txt")), 10, QString()},
    };
    for (const auto& c : cases) {
        // Removes the notice of the case before, so that the count of one below belongs to this
        // case alone.
        s.notices->dismissCurrent();
        s.import(c.path, c.size);
        const QStringList shown = s.shownNotices();
        ASSERT_EQ(shown.size(), 1) << c.path.toStdString();
        if (c.notice.isEmpty())
            EXPECT_TRUE(shown.first().startsWith(QStringLiteral("Error reading file: "))) << shown.first().toStdString();
        else
            EXPECT_EQ(shown.first(), c.notice);
        EXPECT_EQ(s.home->textField()->text(), QStringLiteral("kept"));
        // The field and the working text are checked apart, since a refusal could spare one and
        // still overwrite the other.
        EXPECT_EQ(*s.home->state().fullText(), QStringLiteral("kept"));
        EXPECT_FALSE(s.home->state().isProcessing());
    }
}

TEST(ImportFlow, TruncatedPreviewKeepsTheWholeTextAgainstEdits)
{
    ImportShell s;
    // One character more than the 8000 of the preview. The spaces fall at 5, 12, 19 and so on up
    // to 7999, so the preview's last character is a space and the one cut off is a letter.
    // Trimming the preview's end would therefore fail the comparison.
    QByteArray text(8001, 'a');
    for (int i = 5; i < text.size(); i += 7)
        text[i] = ' ';
    s.import(s.write(QStringLiteral("long.md"), text));
    EXPECT_TRUE(s.home->state().isPreviewTruncated());
    EXPECT_EQ(s.home->textField()->text(),
              QString::fromLatin1(text.left(8000)) + QStringLiteral("\n\n[Preview truncated. Open to read full text.]"));
    EXPECT_EQ(*s.home->state().fullText(), QString::fromLatin1(text));
    // editing the field, even emptying it, does not change what is read
    s.home->textField()->setText(QString());
    EXPECT_EQ(*s.home->state().fullText(), QString::fromLatin1(text));
    // The field is empty and there is no default book, so only the retained import can keep the
    // button enabled.
    EXPECT_TRUE(s.home->startButton()->isEnabled());
    // Clear ends it
    s.home->clearButton()->click();
    EXPECT_FALSE(s.home->state().isPreviewTruncated());
    EXPECT_TRUE(s.home->state().fullText()->isEmpty());
}

TEST(ImportFlow, UntruncatedImportFollowsLaterEdits)
{
    ImportShell s;
    s.import(s.write(QStringLiteral("short.txt"), "one two three"));
    EXPECT_FALSE(s.home->state().isPreviewTruncated());
    EXPECT_EQ(s.home->textField()->text(), QStringLiteral("one two three"));
    // The counterpart of the truncated case: here the field holds the whole text, so an edit
    // replaces what is read.
    s.home->textField()->setText(QStringLiteral("edited"));
    EXPECT_EQ(*s.home->state().fullText(), QStringLiteral("edited"));
}

TEST(ImportFlow, EmptyFileEmptiesTheWorkingText)
{
    ImportShell s;
    s.home->textField()->setText(QStringLiteral("before"));
    s.import(s.write(QStringLiteral("empty.txt"), QByteArray()));
    EXPECT_TRUE(s.home->textField()->text().isEmpty());
    // The text must be present but empty, which differs from no text at all; the check is fatal
    // because the next line dereferences it.
    ASSERT_TRUE(s.home->state().fullText());
    EXPECT_TRUE(s.home->state().fullText()->isEmpty());
}

TEST(ImportFlow, TrimsAHugeTextWithItsNotices)
{
    ImportShell s;
    // One character over the 2000000 that are kept, yet far below the 10 MB limit, so the file is
    // trimmed and not refused. The spaces fall at 9, 19 and so on up to 1999999, which leaves a
    // single letter to be cut. The expected size thus includes a trailing space.
    QByteArray text(2000001, 'b');
    for (int i = 9; i < text.size(); i += 10)
        text[i] = ' ';
    s.import(s.write(QStringLiteral("huge.txt"), text));
    // Asks for this notice among those shown, without ruling out others.
    EXPECT_TRUE(s.shownNotices().contains(QStringLiteral("File is large. Content was trimmed for stability.")));
    EXPECT_EQ(s.home->state().fullText()->size(), 2000000);
    EXPECT_TRUE(s.home->textField()->text().endsWith(QStringLiteral("\n\n[Preview truncated and trimmed for stability.]")));
}

TEST(ImportFlow, DropOfOneFileImportsItAndOfSeveralRefuses)
{
    ImportShell s;
    const QString a = s.write(QStringLiteral("a.txt"), "dropped words");
    const QString b = s.write(QStringLiteral("b.txt"), "other");
    dropOn(s.home, {QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)});
    EXPECT_EQ(s.shownNotices().size(), 1);
    EXPECT_FALSE(s.home->state().isProcessing());
    // Nothing was typed or loaded before, so the text is still unset, not merely empty.
    EXPECT_FALSE(s.home->state().fullText());

    QSignalSpy done(s.home, &HomeScreen::importFinished);
    // Dropped on the field this time, where the refused pair went to the screen itself: both
    // places must accept files.
    dropOn(s.home->textField()->viewport(), {QUrl::fromLocalFile(a)});
    EXPECT_TRUE(s.home->state().isProcessing());
    ASSERT_TRUE(done.wait(5000));
    EXPECT_EQ(s.home->textField()->text(), QStringLiteral("dropped words"));
    // A dropped file must not pass through the dialog.
    EXPECT_EQ(s.dialogs, 0);
}

TEST(ImportFlow, RefusesAPipeWithTheReadingNotice)
{
    // A pipe with no writer: the import must end, not wait on it.
    ImportShell s;
    s.home->textField()->setText(QStringLiteral("kept"));
    const QString fifo = s.dir.filePath(QStringLiteral("pipe.txt"));
    // An ordinary open for reading blocks on a pipe until a writer appears, and none does here. An
    // import that tried it would miss the time limit of the wait.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    s.import(fifo);
    EXPECT_EQ(s.shownNotices(),
              QStringList{QStringLiteral("Error reading file: ") + fifo + QStringLiteral(", which is not a regular file")});
    EXPECT_EQ(s.home->textField()->text(), QStringLiteral("kept"));
    EXPECT_FALSE(s.home->state().isProcessing());

    // Dropped, the same.
    s.notices->dismissCurrent();
    // A new spy for the second import, which starts from the drop and does not use the helper.
    QSignalSpy done(s.home, &HomeScreen::importFinished);
    dropOn(s.home, {QUrl::fromLocalFile(fifo)});
    ASSERT_TRUE(done.wait(5000));
    EXPECT_EQ(s.shownNotices().size(), 1);
    EXPECT_TRUE(s.shownNotices().constFirst().endsWith(QStringLiteral(", which is not a regular file")));
}

TEST(ImportFlow, ImportsAFileWhoseNameIsNotUtf8)
{
    // The name's bytes are no valid UTF-8; dropped or picked, it reads like
    // any other file.
    ImportShell s;
    // The name is put together as raw bytes because e9 followed by a hyphen, and ff anywhere,
    // cannot occur in UTF-8. For the same reason the file is made with the system calls, which
    // take the bytes as they are.
    const QByteArray bytes = QFile::encodeName(s.dir.path()) + "/caf\xe9-\xff.txt";
    const int fd = ::open(bytes.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "dropped odd", 11), 11);
    ::close(fd);

    QSignalSpy done(s.home, &HomeScreen::importFinished);
    // Percent-encoding carries the bytes through the URL unchanged, e9 as %E9; the slashes are
    // exempt so that the path keeps its parts.
    dropOn(s.home->textField()->viewport(), {QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"))});
    ASSERT_TRUE(done.wait(5000));
    EXPECT_TRUE(s.shownNotices().isEmpty()) << s.shownNotices().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(s.home->textField()->text(), QStringLiteral("dropped odd"));

    // Through the dialog, whose native side sends the path as bytes.
    const engine::MethodChannel native(s.engine.messenger(), channels::fileOpenDialog::name());
    // Takes over from the shell's own handler on the same channel, so answer and dialogs play no
    // part from here on.
    native.setMethodCallHandler([&bytes](const QString&, const QVariant&, engine::MethodChannel::ResultCallback result) {
        result(engine::MethodResult::success(QVariant::fromValue(PickedFile::at(pathFromSystem(bytes)))));
    });
    // Without this the text of the first import would still be in the field and the last check
    // would pass even if the second import did nothing.
    s.home->clearButton()->click();
    s.home->importButton()->click();
    ASSERT_TRUE(done.wait(5000));
    EXPECT_EQ(s.home->textField()->text(), QStringLiteral("dropped odd"));
}

// The loaded text goes into the field, the layout around it settles and the
// overlay goes in one pass: when the import ends, the field holds the text at
// its new height and nothing of the overlay is left.
TEST(ImportFlow, TheTextTheLayoutAndTheOverlayChangeInOnePass)
{
    ImportShell s;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s.root));
    const QString path = s.write(QStringLiteral("book.txt"), QByteArray("a line of the book\n").repeated(40));
    s.home->importDroppedFile(path);
    ASSERT_NE(s.home->loadingOverlay(), nullptr);
    QString fieldAtTheEnd;
    // Both start values are ones the callback cannot leave behind on success: a height is not
    // negative, and the overlay must be gone. They also tell the wait below when the callback has
    // run.
    int heightAtTheEnd = -1;
    bool overlayAtTheEnd = true;
    // Sender and receiver live in one thread, so this runs inside the emit itself and sees the
    // state at that very moment. Looking after a wait would let a later pass of the event loop
    // hide a late layout or overlay.
    QObject::connect(s.home, &HomeScreen::importFinished, s.home, [&] {
        fieldAtTheEnd = s.home->textField()->text();
        heightAtTheEnd = s.home->textField()->height();
        overlayAtTheEnd = s.home->loadingOverlay() != nullptr;
    });
    QTRY_VERIFY_WITH_TIMEOUT(heightAtTheEnd >= 0, 10000);
    EXPECT_EQ(fieldAtTheEnd, QString::fromLatin1(QByteArray("a line of the book\n").repeated(40)));
    EXPECT_FALSE(overlayAtTheEnd);
    // Forty lines are enough to bring the field to its upper limit.
    EXPECT_EQ(heightAtTheEnd, s.home->textField()->largestHeight());
}

// Ctrl+O is "Import" while the start screen is on top and idle, wherever the
// focus is in the window; under the reader, or during an import, it does
// nothing.
TEST(ImportFlow, CtrlOImportsOnlyFromTheStartScreenWhenIdle)
{
    ImportShell s;
    QApplication::setActiveWindow(&s.root);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s.root));
    // The key goes to whichever widget has the focus, or to the window if none has, so the
    // shortcut is tried from where a user's key press would land.
    const auto pressCtrlO = [&s] {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &s.root, Qt::Key_O, Qt::ControlModifier);
    };

    s.home->textField()->setFocus();
    QSignalSpy done(s.home, &HomeScreen::importFinished);
    // The shell's answer is still empty, so this import ends as a cancel.
    pressCtrlO();
    ASSERT_TRUE(done.wait(5000)); // cancelled
    EXPECT_EQ(s.dialogs, 1);

    // during an import (held in its pause)
    s.home->importDroppedFile(s.write(QStringLiteral("a.txt"), "words"));
    ASSERT_TRUE(s.home->state().isProcessing());
    pressCtrlO();
    // This end belongs to the dropped file; the count that stays at 1 shows that the key press
    // opened no second dialog.
    ASSERT_TRUE(done.wait(5000));
    EXPECT_EQ(s.dialogs, 1);

    // under the reader
    s.nav->push(new ReaderScreen(QStringLiteral("one two three")));
    pressCtrlO();
    // Gives anything the key press may have posted the chance to run before the count is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(s.dialogs, 1);
    EXPECT_FALSE(s.home->state().isProcessing());
}

// The overlay takes the keyboard while it stands; once the dialog is
// cancelled, or an import ends or is refused, typing goes on in the field
// that had the focus.
TEST(ImportFlow, TheFocusComesBackToTheFieldAfterTheDialogAndTheImport)
{
    ImportShell s;
    QApplication::setActiveWindow(&s.root);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s.root));
    // Each case types abc before the import and def after it, so the result shows the caret as
    // well as the focus. Cancelled or refused, the caret stays behind abc and gives abcdef. An
    // import replaces abc and leaves the caret at the start, so def comes before the loaded text.
    const struct {
        const char* what;
        QString answer;
        QString textAfter;
    } cases[] = {
        {"cancelled", QString(), QStringLiteral("abcdef")},
        {"imported", s.write(QStringLiteral("note.txt"), "Call me Ishmael."), QStringLiteral("defCall me Ishmael.")},
        {"refused", s.write(QStringLiteral("bin.txt"), QByteArray("\x00\x01\x02\x03\xff\xfe", 6)), QStringLiteral("abcdef")},
    };
    // Keys go where the focus is, as a keyboard's do.
    const auto focus = [&s] {
        QWidget* focused = QApplication::focusWidget();
        // Falling back to the window keeps the key press valid when nothing has the focus; the
        // checks on the focus then report the failure.
        return focused ? focused : &s.root;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s.home->textField()->clear();
        QTest::mouseClick(s.home->textField()->viewport(), Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), s.home->textField());
        QTest::keyClicks(focus(), QStringLiteral("abc"));
        s.answer = c.answer;
        QSignalSpy done(s.home, &HomeScreen::importFinished);
        // The shortcut is used here because a click on the import button could itself move the
        // focus away from the field.
        QTest::keyClick(focus(), Qt::Key_O, Qt::ControlModifier);
        ASSERT_TRUE(done.wait(10000));
        ASSERT_EQ(s.home->loadingOverlay(), nullptr);
        // Checked right after the wait, with no further turn of the event loop asked for: the
        // focus must be back by then.
        EXPECT_EQ(QApplication::focusWidget(), s.home->textField());
        QTest::keyClicks(focus(), QStringLiteral("def"));
        EXPECT_EQ(s.home->textField()->text(), c.textAfter);
    }
}
