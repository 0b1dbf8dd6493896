#include "MultiLineField.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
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
