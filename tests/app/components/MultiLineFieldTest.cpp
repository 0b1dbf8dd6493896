#include "components/MultiLineField.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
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

// An emoji in the field is drawn in its colours from the colour emoji
// family, even where the field's font has already been drawn with.
TEST(MultiLineField, EmojiAreDrawnInColour)
{
    if (!QFontDatabase::families().contains(QStringLiteral("Noto Color Emoji")))
        GTEST_SKIP() << "Noto Color Emoji is not installed (Debian: fonts-noto-color-emoji)";
    QFont font = QApplication::font();
    font.setPixelSize(30);
    {
        // Qt keeps the fallback it found for a family's first emoji.
        QImage scratch(60, 60, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&scratch);
        painter.setFont(font);
        painter.drawText(QPointF(0, 40), QStringLiteral("\U0001F600"));
    }
    MultiLineField field(8);
    field.resize(300, 100);
    QPalette pal = field.palette();
    pal.setColor(QPalette::Text, Qt::white);
    field.setPalette(pal);
    field.setFont(font);
    field.setText(QStringLiteral("ok \U0001F600"));
    field.show();
    QApplication::processEvents();

    QImage image(field.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    field.viewport()->render(&image);
    int yellow = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            yellow += qRed(p) > 180 && qGreen(p) > 120 && qBlue(p) < 100;
        }
    EXPECT_GT(yellow, 50);
}
