#include "Animations.h"
#include "HomeScreen.h"
#include "MultiLineField.h"
#include "Navigator.h"
#include "NoticeHost.h"
#include "RaisedButton.h"
#include "ReaderScreen.h"
#include "TextIconButton.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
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
        if (!home->state()._defaultBookText) {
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
    ASSERT_TRUE(s.home->state()._defaultBookText);
    EXPECT_TRUE(s.home->state()._defaultBookText->startsWith(QStringLiteral("ETYMOLOGY")));
    EXPECT_TRUE(s.home->state()._defaultBookText->contains(QStringLiteral("Call me Ishmael.")));
    EXPECT_TRUE(s.home->startButton()->isEnabled());
    s.home->startButton()->click();
    ASSERT_NE(s.reader(), nullptr);
    EXPECT_EQ(s.reader()->state().text, *s.home->state()._defaultBookText);
}

TEST(HomeScreen, BlankFieldEnablesStartAndFallsBackOrWarns)
{
    Shell s(missingAsset());
    s.waitForBook();
    EXPECT_FALSE(s.home->state()._defaultBookText);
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
    EXPECT_EQ(*s.home->state()._fullText, text);
    s.home->startButton()->click();
    ASSERT_NE(s.reader(), nullptr);
    EXPECT_EQ(s.reader()->state().text, text);
    EXPECT_EQ(s.reader()->state()._words.size(), 2);
}

TEST(HomeScreen, ClearEmptiesTheWorkingText)
{
    Shell s(missingAsset());
    s.waitForBook();
    s.home->textField()->setText(QStringLiteral("something"));
    s.home->clearButton()->click();
    ASSERT_TRUE(s.home->state()._fullText);
    EXPECT_TRUE(s.home->state()._fullText->isEmpty());
    EXPECT_TRUE(s.home->textField()->text().isEmpty());
    EXPECT_FALSE(s.home->state()._isPreviewTruncated);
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
    EXPECT_EQ(s.reader()->state().text, *s.home->state()._defaultBookText);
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
    reader->state()._togglePlayPause();
    reader->close();
    EXPECT_EQ(s.nav->top(), s.home);
    EXPECT_TRUE(s.home->isVisible());
    EXPECT_EQ(s.home->textField()->text(), QStringLiteral("alpha beta"));
    EXPECT_EQ(s.home->state()._fullText, before._fullText);
    EXPECT_EQ(s.home->state()._isPreviewTruncated, before._isPreviewTruncated);
}

TEST(HomeScreen, ReturnInsertsALineBreak)
{
    Shell s(missingAsset());
    s.home->textField()->setFocus();
    QTest::keyClicks(s.home->textField(), QStringLiteral("one"));
    QTest::keyClick(s.home->textField(), Qt::Key_Return);
    QTest::keyClicks(s.home->textField(), QStringLiteral("two"));
    EXPECT_EQ(*s.home->state()._fullText, QStringLiteral("one\ntwo"));
    EXPECT_EQ(s.nav->depth(), 1);
}
