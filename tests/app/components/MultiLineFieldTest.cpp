#include "components/MultiLineField.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <functional>
#include <gtest/gtest.h>

using namespace tevilo;

namespace {

struct Field {
    Field()
    {
        field.resize(300, 200);
        field.setText(QStringLiteral("kept words"));
        field.show();
        field.setFocus();
        field.moveCursor(QTextCursor::End);
    }
    MultiLineField field{8};
};

void pasteAllWays(MultiLineField& f)
{
    QTest::keyClick(&f, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&f, Qt::Key_Insert, Qt::ShiftModifier);
    f.paste();
}

} // namespace

TEST(MultiLineField, APasteOfNothingReadableLeavesTheTextAndOfTextInsertsIt)
{
    Field f;
    // A clipboard that holds no formats at all, one with only a format the
    // field cannot read, and an empty text: none changes the field.
    const QList<std::function<QMimeData*()>> unreadable = {
        [] { return new QMimeData; },
        [] {
            auto* m = new QMimeData;
            m->setData(QStringLiteral("application/x-unknown"), QByteArray("\x01\x02"));
            return m;
        },
        [] {
            auto* m = new QMimeData;
            m->setText(QString());
            return m;
        },
    };
    for (const auto& make : unreadable) {
        QGuiApplication::clipboard()->setMimeData(make());
        pasteAllWays(f.field);
        EXPECT_EQ(f.field.text(), QStringLiteral("kept words"));
    }

    auto* text = new QMimeData;
    text->setText(QStringLiteral(" and more"));
    text->setHtml(QStringLiteral("<b>ignored markup</b>"));
    QGuiApplication::clipboard()->setMimeData(text);
    QTest::keyClick(&f.field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.field.text(), QStringLiteral("kept words and more"));
    QGuiApplication::clipboard()->clear();
}

TEST(MultiLineField, ADroppedLinkOrTextGoesInAsText)
{
    Field f;
    QMimeData link;
    link.setUrls({QUrl(QStringLiteral("https://example.org/a"))});
    QMimeData text;
    text.setText(QStringLiteral("dropped"));
    for (const QMimeData* mime : {&link, &text}) {
        f.field.setText(QString());
        QWidget* target = f.field.viewport();
        const QPoint at(5, 5);
        QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(at), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        EXPECT_EQ(f.field.text(), mime == &link ? QStringLiteral("https://example.org/a") : QStringLiteral("dropped"));
    }
}

// The field keeps its line count between changes; after each change it must
// ask for the height that a field given the same text and font afresh asks for.
TEST(MultiLineField, HeightFollowsEveryChangeOfTextOrFont)
{
    const QString wrapping = QStringLiteral("words that wrap ").repeated(12);
    struct Step {
        const char* name;
        std::function<void(MultiLineField&)> change;
    };
    const Step steps[] = {
        {"one line", [](MultiLineField& f) { f.setText(QStringLiteral("one")); }},
        {"three lines", [](MultiLineField& f) { f.setText(QStringLiteral("a\nb\nc")); }},
        {"a typed line", [](MultiLineField& f) {
             f.moveCursor(QTextCursor::End);
             f.insertPlainText(QStringLiteral("\nd"));
         }},
        {"a wrapping paragraph", [&](MultiLineField& f) { f.setText(wrapping); }},
        {"a larger font", [](MultiLineField& f) {
             QFont font = f.font();
             font.setPixelSize(28);
             f.setFont(font);
         }},
        {"more lines than show", [](MultiLineField& f) { f.setText(QStringLiteral("x\n").repeated(40)); }},
        {"cleared", [](MultiLineField& f) { f.clear(); }},
    };
    MultiLineField field(8);
    field.resize(300, 100);
    QFont small = field.font();
    small.setPixelSize(14);
    field.setFont(small);
    field.show();
    for (const Step& s : steps) {
        s.change(field);
        MultiLineField fresh(8);
        fresh.setFont(field.font());
        fresh.resize(field.size());
        fresh.setText(field.text());
        fresh.show();
        EXPECT_EQ(field.sizeHint().height(), fresh.sizeHint().height()) << s.name;
        EXPECT_LE(field.sizeHint().height(), field.largestHeight()) << s.name;
    }
}

// Once the text is longer than the field shows, the field scrolls with the
// thin bar of the other panes on glass, not the platform's wide one with
// arrows.
TEST(MultiLineField, ScrollsWithTheThinBarOnceTheTextOverflows)
{
    MultiLineField field(8);
    field.resize(300, 100);
    field.show();
    field.setText(QStringLiteral("x\n").repeated(40));
    QScrollBar* bar = field.verticalScrollBar();
    QTRY_VERIFY(bar->isVisible());
    EXPECT_LE(bar->width(), 6);
    EXPECT_GT(field.viewport()->width(), field.width() - 10);
}

namespace {
// Lays out a placed text to the end, a line per step; the steps it took.
int layOutInSteps(MultiLineField& f)
{
    int steps = 1;
    while (!f.layOutSome(0.0))
        ++steps;
    return steps;
}

// Two fields look and behave alike: the same text, caret, scroll range,
// height and picture.
void expectAlike(MultiLineField& placed, MultiLineField& set, const char* name)
{
    QCoreApplication::processEvents();
    EXPECT_EQ(placed.text(), set.text()) << name;
    EXPECT_EQ(placed.textCursor().position(), 0) << name;
    EXPECT_FALSE(placed.document()->isUndoAvailable()) << name;
    EXPECT_EQ(placed.sizeHint(), set.sizeHint()) << name;
    EXPECT_EQ(placed.verticalScrollBar()->maximum(), set.verticalScrollBar()->maximum()) << name;
    EXPECT_EQ(placed.verticalScrollBar()->isVisible(), set.verticalScrollBar()->isVisible()) << name;
    EXPECT_EQ(placed.verticalScrollBar()->value(), set.verticalScrollBar()->value()) << name;
    EXPECT_EQ(placed.grab().toImage(), set.grab().toImage()) << name;
}

struct Pair {
    Pair()
    {
        for (MultiLineField* f : {&placed, &set}) {
            f->resize(300, 120);
            f->setText(QStringLiteral("\n"));
            f->show();
        }
    }
    MultiLineField placed{8};
    MultiLineField set{8};
};
} // namespace

// A text placed and then laid out in steps ends as the same text set at once:
// one long paragraph (laid out over many steps), short lines around a long
// one, and a text too short to scroll.
TEST(MultiLineField, APlacedTextEndsAsTheSameTextSetAtOnce)
{
    const QString paragraph = QStringLiteral("a paragraph that goes on and on ").repeated(60);
    const struct {
        const char* name;
        QString text;
        bool inManySteps;
    } cases[] = {
        {"one long paragraph and a notice", paragraph + QStringLiteral("\n\n[notice]"), true},
        {"short lines around a long one", QStringLiteral("one\ntwo\n") + paragraph + QStringLiteral("\nlast"), true},
        {"a short text", QStringLiteral("just a line"), false},
    };
    for (const auto& c : cases) {
        Pair p;
        p.placed.placeText(c.text);
        const int steps = layOutInSteps(p.placed);
        EXPECT_EQ(steps > 3, c.inManySteps) << c.name << ": " << steps << " steps";
        p.set.setText(c.text);
        expectAlike(p.placed, p.set, c.name);
    }
    // Over a field that held other words, its caret after them, emptied by
    // the placing itself or in a step of its own; and over an empty field.
    const struct {
        const char* name;
        QString earlier;
        bool emptiedAhead;
    } before[] = {
        {"over earlier words", QStringLiteral("earlier words"), false},
        {"over a long text scrolled to its end, emptied ahead", QStringLiteral("line\n").repeated(200), true},
        {"over an empty field, emptied ahead", QString(), true},
    };
    for (const auto& b : before) {
        for (const QString& text : {cases[0].text, cases[2].text}) {
            Pair p;
            p.placed.setText(b.earlier);
            p.placed.moveCursor(QTextCursor::End);
            p.placed.ensureCursorVisible();
            QCoreApplication::processEvents();
            if (b.emptiedAhead)
                p.placed.emptyForPlacing();
            p.placed.placeText(text);
            layOutInSteps(p.placed);
            p.set.setText(text);
            expectAlike(p.placed, p.set, b.name);
        }
    }
}

// A new width half way lays the text out at the new width; a change of the
// text half way lets the field lay out the rest itself.
TEST(MultiLineField, APlacedTextFollowsAResizeOrAnEditMadeHalfWay)
{
    const QString text = QStringLiteral("words in a long paragraph ").repeated(80) + QStringLiteral("\nend");
    {
        Pair p;
        p.placed.placeText(text);
        p.placed.layOutSome(0.0);
        p.placed.resize(220, 120);
        QCoreApplication::processEvents();
        layOutInSteps(p.placed);
        p.set.resize(220, 120);
        p.set.setText(text);
        expectAlike(p.placed, p.set, "resized");
    }
    {
        Pair p;
        p.placed.placeText(text);
        p.placed.layOutSome(0.0);
        p.placed.insertPlainText(QStringLiteral("typed "));
        EXPECT_TRUE(p.placed.layOutSome(0.0));
        EXPECT_EQ(p.placed.text(), QStringLiteral("typed ") + text);
        p.set.setText(p.placed.text());
        for (MultiLineField* f : {&p.placed, &p.set})
            f->document()->documentLayout()->blockBoundingRect(f->document()->firstBlock());
        EXPECT_EQ(p.placed.document()->firstBlock().layout()->lineCount(), p.set.document()->firstBlock().layout()->lineCount());
        EXPECT_GT(p.placed.document()->firstBlock().layout()->lineCount(), 10);
    }
}
