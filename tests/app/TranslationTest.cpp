#include "components/Animations.h"
#include "components/NoticeHost.h"
#include "components/RaisedButton.h"
#include "components/TextIconButton.h"
#include "intake/DocumentImport.h"
#include "Navigator.h"
#include "screens/home/HomeScreen.h"
#include "screens/reader/ControlsPanel.h"
#include "screens/reader/SidePanel.h"
#include "reader/ShownReader.h"
#include "Translations.h"

#include <QLabel>
#include <QMimeData>
#include <gtest/gtest.h>

using namespace tevilo;

namespace {

// Each test speaks the languages it installs, and leaves English behind.
class Translation : public ::testing::Test
{
protected:
    void TearDown() override { host::installTranslations({QStringLiteral("en-US")}); }
};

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
    QString dropNotice;
    QString intakeNotice;
};

Seen seenIn(const QStringList& languages)
{
    host::installTranslations(languages);
    Animations::setEnabled(false);
    Seen seen;
    {
        QWidget root;
        root.resize(1000, 760);
        auto* nav = new Navigator(&root);
        nav->resize(root.size());
        auto* home = new HomeScreen(QStringLiteral(":/no/such/book.txt"));
        nav->setRoot(home);
        auto* notices = new NoticeHost(&root);
        root.show();
        if (auto* start = home->findChild<RaisedButton*>())
            seen.startButton = start->accessibleName();
        QMimeData nothing; // a drop of no file
        home->dropped(&nothing);
        seen.dropNotice = notices->currentMessage();
    }
    testing::ShownReader reader(QStringLiteral("one two three"), {1200, 800});
    reader.pauseWithControls();
    const QWidget* side = reader.screen->findChild<SidePanel*>();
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
    const struct {
        QStringList ui;
        QString language;
    } cases[] = {
        {{"de-DE"}, "de"},
        {{"de-AT", "en-US"}, "de"},
        {{"pt-BR"}, "pt_BR"},
        {{"pt-PT", "pt"}, "pt_BR"},
        {{"zh-Hans-CN"}, "zh_CN"},
        {{"zh-CN"}, "zh_CN"},
        {{"zh-SG"}, "zh_CN"},
        {{"zh-Hant-TW"}, "zh_TW"},
        {{"zh-TW"}, "zh_TW"},
        {{"zh-HK"}, "zh_TW"},
        {{"zh-Hans-HK"}, "zh_CN"},
        {{"ja-JP"}, "ja"},
        {{"ko"}, "ko"},
        // a language Tevilo lacks gives way to the next one it has
        {{"nl-NL", "fr-FR"}, "fr"},
        // English first: the source words, whatever follows
        {{"en-GB", "de-DE"}, ""},
        {{"C"}, ""},
        {{"nl-NL"}, ""},
        {{}, ""},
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
    EXPECT_TRUE(german.panelLabels.contains(ControlsPanel::rateLabel(300)));
    EXPECT_EQ(ControlsPanel::rateLabel(300), QStringLiteral("300 TEMPO"));
    EXPECT_TRUE(german.panelNames.contains(QStringLiteral("NEUE SITZUNG")));
    EXPECT_EQ(german.dropNotice, QStringLiteral("Eine einzelne Datei ablegen, um sie zu importieren: TXT, MD, PDF oder EPUB."));
    EXPECT_EQ(german.intakeNotice, QStringLiteral("Dateityp nicht unterstützt. Bitte TXT, MD, PDF oder EPUB verwenden."));

    const Seen japanese = seenIn({QStringLiteral("ja-JP")});
    EXPECT_EQ(japanese.startButton, QStringLiteral("読み始める"));
    EXPECT_TRUE(japanese.panelLabels.contains(QStringLiteral("コントロール")));
    EXPECT_EQ(ControlsPanel::rateLabel(300), QStringLiteral("速度 300"));
    EXPECT_TRUE(japanese.panelNames.contains(QStringLiteral("新しいセッション")));
    EXPECT_EQ(japanese.dropNotice, QStringLiteral("インポートするファイルを 1 つだけドロップしてください: TXT、MD、PDF、EPUB"));
    EXPECT_EQ(japanese.intakeNotice.left(9), QStringLiteral("対応していないファ"));
}

TEST_F(Translation, EnglishLoadsNothingAndLeavesTheSourceWords)
{
    host::installTranslations({QStringLiteral("de-DE")});
    EXPECT_EQ(host::installTranslations({QStringLiteral("en-US"), QStringLiteral("de-DE")}), QString());
    const Seen english = seenIn({QStringLiteral("en-US")});
    EXPECT_EQ(english.startButton, QStringLiteral("START READING"));
    EXPECT_TRUE(english.panelLabels.contains(QStringLiteral("CONTROLS")));
    EXPECT_EQ(english.intakeNotice, QStringLiteral("Unsupported file type. Please use TXT, MD, PDF, or EPUB."));
}
