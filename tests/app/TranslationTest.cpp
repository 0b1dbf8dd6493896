/*
 * Checks which translation is picked for a desktop's list of languages, and that the picked one
 * reaches the visible and the accessible texts. One helper installs a language list, builds the
 * start screen and a paused reader under it, and hands back their texts as plain strings. The
 * tests then compare those strings after the widgets are gone. The installed language is state
 * shared by the whole process, so the order of installs matters and the fixture puts English back
 * after each test.
 */
#include "components/Animations.h"
#include "components/NoticeHost.h"
#include "components/MultiLineField.h"
#include "components/RaisedButton.h"
#include "intake/DocumentImport.h"
#include "Navigator.h"
#include "screens/home/HomeScreen.h"
#include "screens/reader/ControlsPanel.h"
#include "screens/reader/SidePanel.h"
#include "reader/ShownReader.h"
#include "Translations.h"

#include <QLabel>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tevilo;

namespace {

// Each test speaks the languages it installs, and leaves English behind.
class Translation : public ::testing::Test
{
protected:
    // Runs even when a fatal assertion has ended the test body early, so a failure cannot pass its
    // language on to the next test.
    void TearDown() override { host::installTranslations({QStringLiteral("en-US")}); }
};

// The search goes through all descendants, so a label counts however deeply the panel nests it.
QStringList labelTexts(const QWidget* w)
{
    QStringList texts;
    for (const QLabel* l : w->findChildren<QLabel*>())
        texts << l->text();
    return texts;
}

QStringList accessibleNames(const QWidget* w)
{
    QStringList names;
    for (const QWidget* c : w->findChildren<QWidget*>())
        names << c->accessibleName();
    return names;
}

// The start screen's button, the paused reader's panel and a notice of each
// kind (the screen's own, and the intake's that loads as content) in the
// language installed.
struct Seen {
    QString startButton;
    QStringList panelLabels;
    QStringList panelNames;
    QString nothingNotice;
    QString intakeNotice;
};

// The languages go in before any widget is built, so every text collected here comes from a widget
// made under them.
Seen seenIn(const QStringList& languages)
{
    host::installTranslations(languages);
    Animations::setEnabled(false);
    Seen seen;
    {
        // The inner block destroys the start screen and everything parented to the root before the
        // reader is shown.
        QWidget root;
        root.resize(1000, 760);
        auto* nav = new Navigator(&root);
        nav->resize(root.size());
        auto* home = new HomeScreen(QStringLiteral(":/no/such/book.txt"));
        nav->setRoot(home);
        auto* notices = new NoticeHost(&root);
        root.show();
        // The spy is in place before the state is checked. If the default book has no text yet,
        // the wait lasts until it settles or five seconds pass; the path names no real book.
        QSignalSpy settled(home, &HomeScreen::defaultBookSettled);
        if (!home->state().defaultBookText())
            settled.wait(5000);
        seen.startButton = home->startButton()->accessibleName();
        // with nothing to read, START READING says so
        home->textField()->setText(QStringLiteral(" "));
        // The field holds only a blank and no default book was found, so the click has nothing to
        // read and brings up the notice read next.
        home->startButton()->click();
        seen.nothingNotice = notices->currentMessage();
    }
    tevilo::testing::ShownReader reader(QStringLiteral("one two three"), {1200, 800});
    reader.pauseWithControls();
    const QWidget* side = reader.screen->findChild<SidePanel*>();
    // A fatal assertion cannot be used in a function that returns a value, so the null case is
    // reported here and then skipped by the branch.
    EXPECT_NE(side, nullptr);
    if (side) {
        seen.panelLabels = labelTexts(side);
        seen.panelNames = accessibleNames(side);
    }
    seen.intakeNotice = unsupportedFileNotice();
    return seen;
}

} // namespace

TEST_F(Translation, TheDesktopsFirstLanguageThatTeviloSpeaksIsChosen)
{
    // Each row pairs the desktop's languages, in order of preference, with the expected
    // translation; an empty string means the source words stay. For Chinese a named script
    // outranks the region: zh-HK gives zh_TW, but zh-Hans-HK gives zh_CN.
    const struct {
        QStringList ui;
        QString language;
    } cases[] = {
        {{u"de-DE"_qs}, u"de"_qs},
        {{u"de-AT"_qs, u"en-US"_qs}, u"de"_qs},
        {{u"pt-BR"_qs}, u"pt_BR"_qs},
        {{u"pt-PT"_qs, u"pt"_qs}, u"pt_BR"_qs},
        {{u"zh-Hans-CN"_qs}, u"zh_CN"_qs},
        {{u"zh-CN"_qs}, u"zh_CN"_qs},
        {{u"zh-SG"_qs}, u"zh_CN"_qs},
        {{u"zh-Hant-TW"_qs}, u"zh_TW"_qs},
        {{u"zh-TW"_qs}, u"zh_TW"_qs},
        {{u"zh-HK"_qs}, u"zh_TW"_qs},
        {{u"zh-Hans-HK"_qs}, u"zh_CN"_qs},
        {{u"ja-JP"_qs}, u"ja"_qs},
        {{u"ko"_qs}, u"ko"_qs},
        // a language Tevilo lacks gives way to the next one it has
        {{u"nl-NL"_qs, u"fr-FR"_qs}, u"fr"_qs},
        // English first: the source words, whatever follows
        {{u"en-GB"_qs, u"de-DE"_qs}, u""_qs},
        {{u"C"_qs}, u""_qs},
        {{u"nl-NL"_qs}, u""_qs},
        {{}, u""_qs},
    };
    for (const auto& c : cases)
        EXPECT_EQ(host::translationLanguage(c.ui), c.language) << c.ui.join(QLatin1Char(',')).toStdString();
}

TEST_F(Translation, GermanAndJapaneseReachTheStartScreenThePanelAndTheNotices)
{
    const Seen german = seenIn({QStringLiteral("de-DE")});
    EXPECT_EQ(german.startButton, QStringLiteral("LESEN STARTEN"));
    EXPECT_TRUE(german.panelLabels.contains(QStringLiteral("STEUERUNG"))) << german.panelLabels.join(u'|').toStdString();
    EXPECT_TRUE(german.panelLabels.contains(QStringLiteral("ÖFFNUNG")));
    // The expected label is built by the same function in the language now installed, so these
    // lines have to run before Japanese goes in. The next check pins down the actual words.
    EXPECT_TRUE(german.panelLabels.contains(ControlsPanel::rateLabel(300)));
    EXPECT_EQ(ControlsPanel::rateLabel(300), QStringLiteral("300 TEMPO"));
    EXPECT_TRUE(german.panelNames.contains(QStringLiteral("NEUE SITZUNG")));
    EXPECT_EQ(german.nothingNotice, QStringLiteral("Text einfügen, Datei importieren oder warten, bis Moby-Dick geladen ist."));
    EXPECT_EQ(german.intakeNotice, QStringLiteral("Dateityp nicht unterstützt. Bitte TXT, MD, PDF oder EPUB verwenden."));

    // Installed straight over German with no reset between, so this also shows that a second
    // install replaces the first.
    const Seen japanese = seenIn({QStringLiteral("ja-JP")});
    EXPECT_EQ(japanese.startButton, QStringLiteral("読み始める"));
    EXPECT_TRUE(japanese.panelLabels.contains(QStringLiteral("コントロール")));
    EXPECT_EQ(ControlsPanel::rateLabel(300), QStringLiteral("速度 300"));
    EXPECT_TRUE(japanese.panelNames.contains(QStringLiteral("新しいセッション")));
    EXPECT_EQ(japanese.nothingNotice, QStringLiteral("テキストを貼り付けるか、ファイルをインポートするか、『白鯨』の読み込みを待ってください。"));
    // Only the first nine characters are compared.
    EXPECT_EQ(japanese.intakeNotice.left(9), QStringLiteral("対応していないファ"));
}

TEST_F(Translation, EnglishLoadsNothingAndLeavesTheSourceWords)
{
    // German goes in first, so that English has something to remove. The empty result on the next
    // line shows that nothing was loaded, although German follows in the list.
    host::installTranslations({QStringLiteral("de-DE")});
    EXPECT_EQ(host::installTranslations({QStringLiteral("en-US"), QStringLiteral("de-DE")}), QString());
    const Seen english = seenIn({QStringLiteral("en-US")});
    EXPECT_EQ(english.startButton, QStringLiteral("START READING"));
    EXPECT_TRUE(english.panelLabels.contains(QStringLiteral("CONTROLS")));
    EXPECT_EQ(english.intakeNotice, QStringLiteral("Unsupported file type. Please use TXT, MD, PDF, or EPUB."));
}
