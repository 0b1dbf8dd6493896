#include "components/Animations.h"
#include "components/GlowText.h"
#include "components/MultiLineField.h"
#include "components/NoticeHost.h"
#include "components/RaisedButton.h"
#include "components/TextIconButton.h"
#include "Navigator.h"
#include "screens/home/HomeScreen.h"
#include "screens/reader/ReaderScreen.h"
#include "theme/Theme.h"
#include "workers/WorkerPool.h"

#include <QFile>
#include <QMimeData>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <gtest/gtest.h>

using namespace tevilo;

namespace {

const QString kNothing = QStringLiteral("Paste text, import a file, or wait for Moby-Dick to load.");

// A window with the shell's stack and notices around a start screen whose
// default text comes from `asset` (a missing path never loads).
struct Shell {
    explicit Shell(const QString& asset)
    {
        Animations::setEnabled(false);
        root.resize(1000, 760);
        nav = new Navigator(&root);
        nav->resize(root.size());
        home = new HomeScreen(asset);
        nav->setRoot(home);
        notices = new NoticeHost(&root);
        root.show();
    }
    ReaderScreen* reader() const { return qobject_cast<ReaderScreen*>(nav->top()); }
    void waitForBook()
    {
        QSignalSpy settled(home, &HomeScreen::defaultBookSettled);
        if (!home->state().defaultBookText()) {
            EXPECT_TRUE(settled.wait(5000));
        }
    }

    QWidget root;
    Navigator* nav;
    HomeScreen* home;
    NoticeHost* notices;
};

QString missingAsset() { return QStringLiteral(":/no/such/book.txt"); }

} // namespace

TEST(HomeScreen, DefaultBookEnablesStartAndIsReadWhenTheFieldIsEmpty)
{
    Shell s(HomeScreen::defaultBookAsset());
    EXPECT_FALSE(s.home->startButton()->isEnabled()); // not loaded yet
    s.waitForBook();
    ASSERT_TRUE(s.home->state().defaultBookText());
    EXPECT_TRUE(s.home->state().defaultBookText()->startsWith(QStringLiteral("ETYMOLOGY")));
    EXPECT_TRUE(s.home->state().defaultBookText()->contains(QStringLiteral("Call me Ishmael.")));
    EXPECT_TRUE(s.home->startButton()->isEnabled());
    s.home->startButton()->click();
    ASSERT_NE(s.reader(), nullptr);
    EXPECT_EQ(s.reader()->state().text, *s.home->state().defaultBookText());
}

// The book is read once the screen is first shown, also when its window
// starts minimised, and once only: showing it again reads nothing. The book's
// file changes after the screen is made and again after it first shows: a
// load started any earlier or later reads another text.
TEST(HomeScreen, DefaultBookLoadsOnceTheScreenFirstShows)
{
    QTemporaryDir dir;
    const QString book = dir.filePath(QStringLiteral("book.txt"));
    const auto write = [&book](const char* text) {
        QFile f(book);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    };
    // Whatever the screen handed to a worker is done once the pools are idle.
    const auto settle = [] {
        WorkerPool::instance()->waitForDone();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    };
    for (const bool minimised : {false, true}) {
        SCOPED_TRACE(minimised ? "minimised" : "shown");
        write("as made");
        HomeScreen home(book);
        QSignalSpy settled(&home, &HomeScreen::defaultBookSettled);
        home.resize(800, 600);
        settle();
        EXPECT_EQ(settled.count(), 0) << "read before it showed";
        write("as first shown");
        if (minimised)
            home.showMinimized();
        else
            home.show();
        ASSERT_TRUE(settled.count() == 1 || settled.wait(5000));
        ASSERT_TRUE(home.state().defaultBookText());
        EXPECT_EQ(*home.state().defaultBookText(), QStringLiteral("as first shown"));
        write("as shown again");
        home.hide();
        home.show();
        settle();
        EXPECT_EQ(settled.count(), 1);
        EXPECT_EQ(*home.state().defaultBookText(), QStringLiteral("as first shown"));
    }
}

TEST(HomeScreen, BlankFieldEnablesStartAndFallsBackOrWarns)
{
    Shell s(missingAsset());
    s.waitForBook();
    EXPECT_FALSE(s.home->state().defaultBookText());
    EXPECT_FALSE(s.home->startButton()->isEnabled());
    s.home->textField()->setText(QStringLiteral("   \n\t "));
    EXPECT_TRUE(s.home->startButton()->isEnabled()); // length, not white space
    s.home->startButton()->click();
    EXPECT_EQ(s.nav->depth(), 1);
    EXPECT_EQ(s.notices->currentMessage(), kNothing);
}

TEST(HomeScreen, HandsTheTextOverUntrimmed)
{
    Shell s(missingAsset());
    const QString text = QStringLiteral("  two\u00A0words \n");
    s.home->textField()->setText(text);
    EXPECT_EQ(*s.home->state().fullText(), text);
    s.home->startButton()->click();
    ASSERT_NE(s.reader(), nullptr);
    EXPECT_EQ(s.reader()->state().text, text);
    EXPECT_EQ(s.reader()->state().words().size(), 2);
}

TEST(HomeScreen, ClearEmptiesTheWorkingText)
{
    Shell s(missingAsset());
    s.waitForBook();
    s.home->textField()->setText(QStringLiteral("something"));
    s.home->clearButton()->click();
    ASSERT_TRUE(s.home->state().fullText());
    EXPECT_TRUE(s.home->state().fullText()->isEmpty());
    EXPECT_TRUE(s.home->textField()->text().isEmpty());
    EXPECT_FALSE(s.home->state().isPreviewTruncated());
    EXPECT_FALSE(s.home->startButton()->isEnabled()); // nothing to fall back on
}

TEST(HomeScreen, ClearThenStartReadsTheDefaultBook)
{
    Shell s(HomeScreen::defaultBookAsset());
    s.waitForBook();
    s.home->textField()->setText(QStringLiteral("something"));
    s.home->clearButton()->click();
    EXPECT_TRUE(s.home->startButton()->isEnabled());
    s.home->startButton()->click();
    ASSERT_NE(s.reader(), nullptr);
    EXPECT_EQ(s.reader()->state().text, *s.home->state().defaultBookText());
}

TEST(HomeScreen, ReturnsFromTheReaderAsItWasLeft)
{
    Shell s(missingAsset());
    s.home->textField()->setText(QStringLiteral("alpha beta"));
    s.home->textField()->moveCursor(QTextCursor::End);
    const HomeScreenState before = s.home->state();
    s.home->startButton()->click();
    ReaderScreen* reader = s.reader();
    ASSERT_NE(reader, nullptr);
    reader->state().togglePlayPause();
    reader->close();
    EXPECT_EQ(s.nav->top(), s.home);
    EXPECT_TRUE(s.home->isVisible());
    EXPECT_EQ(s.home->textField()->text(), QStringLiteral("alpha beta"));
    EXPECT_EQ(s.home->state().fullText(), before.fullText());
    EXPECT_EQ(s.home->state().isPreviewTruncated(), before.isPreviewTruncated());
}

TEST(HomeScreen, ReturnInsertsALineBreak)
{
    Shell s(missingAsset());
    s.home->textField()->setFocus();
    QTest::keyClicks(s.home->textField(), QStringLiteral("one"));
    QTest::keyClick(s.home->textField(), Qt::Key_Return);
    QTest::keyClicks(s.home->textField(), QStringLiteral("two"));
    EXPECT_EQ(*s.home->state().fullText(), QStringLiteral("one\ntwo"));
    EXPECT_EQ(s.nav->depth(), 1);
}

TEST(HomeScreen, TheHintWrapsWithinTheFieldAtTheNarrowestWindow)
{
    Shell s(missingAsset());
    s.root.resize(360, 480);
    s.nav->resize(s.root.size());
    MultiLineField* field = s.home->textField();
    ASSERT_TRUE(field->text().isEmpty());
    // The hint as the field wraps it, inside the field's own width.
    const QString hint = QStringLiteral("Paste text or import file (TXT, MD, PDF, EPUB)...");
    const QFontMetrics fm(field->font());
    auto needed = [&] {
        return fm.boundingRect(QRect(0, 0, field->viewport()->width() - 6, 10000), Qt::TextWordWrap, hint);
    };
    // The field grows once the layout has settled, however late that is.
    QTRY_VERIFY_WITH_TIMEOUT(field->viewport()->height() >= needed().height(), 5000);
    EXPECT_GT(needed().height(), fm.lineSpacing()); // it does wrap at this width
    EXPECT_LE(field->mapTo(&s.root, QPoint(field->width(), 0)).x(), s.root.width());
}

TEST(HomeScreen, TheColumnIsCentredOnTheLettersAndTheButton)
{
    Shell s(missingAsset());
    s.root.resize(1100, 760);
    s.nav->resize(s.root.size());
    QApplication::processEvents();
    QWidget* header = s.home->findChild<GlowText*>();
    ASSERT_TRUE(header);
    RaisedButton* start = s.home->startButton();
    const int lettersTop = header->mapTo(s.home, QPoint(0, 0)).y() + static_cast<GlowText*>(header)->glowMargin();
    const int buttonBottom = start->mapTo(s.home, QPoint(0, start->height())).y() - start->shadowRoom();
    EXPECT_NEAR(lettersTop, s.home->height() - buttonBottom, 1);
}

TEST(HomeScreen, DroppedTextGoesIntoTheFieldAndAnUnknownFileIsRefused)
{
    Shell s(missingAsset());
    QWidget* target = s.home->textField()->viewport();
    auto drop = [&](const QMimeData& mime) {
        const QPoint at(5, 5);
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
    };
    QMimeData text;
    text.setText(QStringLiteral("words to read"));
    drop(text);
    EXPECT_EQ(s.home->textField()->text(), QStringLiteral("words to read"));
    EXPECT_EQ(*s.home->state().fullText(), QStringLiteral("words to read"));
    EXPECT_FALSE(s.home->state().isProcessing());

    QTemporaryDir dir;
    for (const QString& name : {QStringLiteral("notes.docx"), QStringLiteral("README")}) {
        const QString path = dir.filePath(name);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("plain words that would sniff as text");
        f.close();
        s.notices->dismissCurrent();
        QMimeData file;
        file.setUrls({QUrl::fromLocalFile(path)});
        drop(file);
        EXPECT_FALSE(s.home->state().isProcessing()) << name.toStdString();
        EXPECT_EQ(s.notices->currentMessage(), QStringLiteral("Unsupported file type. Please use TXT, MD, PDF, or EPUB."));
        EXPECT_EQ(s.home->textField()->text(), QStringLiteral("words to read"));
    }
}

// A loaded text fills the field and the card grows to fit it at once, before
// the next frame, so that the screen shows the new text in a card already of
// its new size rather than for a frame in the old one.
TEST(HomeScreen, ALoadedTextArrivesWithTheFieldAlreadyGrownToIt)
{
    Shell s(missingAsset());
    s.waitForBook();
    MultiLineField* field = s.home->textField();
    QTRY_COMPARE(field->height(), field->sizeHint().height());
    const int before = field->height();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.txt"));
    QFile book(path);
    ASSERT_TRUE(book.open(QIODevice::WriteOnly));
    book.write(QByteArray("a line of the book\n").repeated(40));
    book.close();
    // Looked at as the import ends, in the same pass of the event loop that
    // set the text: no frame has been painted in between.
    int atTheEnd = -1;
    QObject::connect(s.home, &HomeScreen::importFinished, s.home, [&] { atTheEnd = field->height(); });
    s.home->importDroppedFile(path);
    QTRY_VERIFY_WITH_TIMEOUT(atTheEnd >= 0, 10000);
    EXPECT_EQ(atTheEnd, field->largestHeight());
    EXPECT_GT(atTheEnd, before);
}

// The two translucent discs sit in their corners at any size, as Qt draws
// them over the gradient: the top left one cut by the window's corner, the
// bottom right one by the window's edges.
TEST(HomeScreen, TheBackdropDiscsSitInTheirCornersAtAnySize)
{
    HomeScreen home(missingAsset());
    home.findChild<QScrollArea*>()->hide();
    const ColorScheme& c = Theme::instance().colors();
    for (QSize size : {QSize(1100, 760), QSize(640, 480)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        home.resize(size);
        const QImage shot = home.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage qt(size, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&qt);
        QLinearGradient g(QPointF(0, 0), QPointF(size.width(), size.height()));
        for (int i = 0; i < 3; ++i)
            g.setColorAt(i * 0.5, QColor::fromRgba(HomeScreen::gradient[i]));
        p.fillRect(qt.rect(), g);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const std::pair<QRgb, QRectF> discs[2] = {
            {c.secondary, QRectF(-100, -100, 300, 300)},
            {c.primary, QRectF(size.width() - 150, size.height() - 150, 200, 200)}};
        for (const auto& [colour, shape] : discs) {
            QColor tint = QColor::fromRgba(colour);
            tint.setAlphaF(0.4f);
            p.setBrush(tint);
            p.drawEllipse(shape);
        }
        p.end();
        int worst = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QRgb a = shot.pixel(x, y), b = qt.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            }
        EXPECT_LE(worst, 2);
    }
}

TEST(HomeScreen, TheBackdropGradientFollowsTheWindowSize)
{
    // The backdrop's rows are copied from one kept row of the gradient, made
    // for the size the screen had; after a resize they must match Qt's
    // gradient at the new size (within the one level that Qt's own pixels
    // vary by), here down both side margins, clear of the discs and cards.
    HomeScreen home(missingAsset());
    for (QSize size : {QSize(1100, 760), QSize(700, 900), QSize(1400, 500)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        home.resize(size);
        const QImage shot = home.grab().toImage();
        QImage qt(size, QImage::Format_ARGB32_Premultiplied);
        QPainter(&qt).fillRect(qt.rect(), [&] {
            QLinearGradient g(QPointF(0, 0), QPointF(size.width(), size.height()));
            for (int i = 0; i < 3; ++i)
                g.setColorAt(i * 0.5, QColor::fromRgba(HomeScreen::gradient[i]));
            return g;
        }());
        int worst = 0;
        const auto compare = [&](int x, int y) {
            const QRgb a = shot.pixel(x, y), b = qt.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        };
        for (int x : {2, 20}) {
            for (int y = 205; y < size.height(); ++y)
                compare(x, y);
        }
        for (int x : {size.width() - 20, size.width() - 2}) {
            for (int y = 0; y < size.height() - 155; ++y)
                compare(x, y);
        }
        EXPECT_LE(worst, 1);
    }
}

// A window too short for the column scrolls it with the thin bar of the
// panes on glass, not the platform's wide one with arrows.
TEST(HomeScreen, ASmallWindowScrollsWithTheThinBar)
{
    Shell s(missingAsset());
    s.root.resize(360, 480);
    s.nav->resize(s.root.size());
    auto* scroll = s.home->findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    QTRY_VERIFY(scroll->verticalScrollBar()->isVisible());
    EXPECT_LE(scroll->verticalScrollBar()->width(), 6);
}
