#include "intake/TextContent.h"
#include "intake/Utf8Decoder.h"
#include "IntakeFixtures.h"

#include <QThread>

#include <gtest/gtest.h>

using namespace tevilo;
using tevilo::testing::await;
using tevilo::testing::TempFiles;

namespace {

TEST(TextContent, DecodesAroundTheWorkerBoundaryAlike)
{
    TempFiles files;
    for (const qsizetype size : {qsizetype(0), qsizetype(4096), qsizetype(4097), qsizetype(100'000)}) {
        QByteArray bytes;
        while (bytes.size() < size)
            bytes += "Call me Ishmael. \xc3\xa9\xe9 ";
        bytes.truncate(size);
        const QString text = await(_readTextContent(files.write(QStringLiteral("t.txt"), bytes)));
        EXPECT_EQ(text, decodeUtf8(bytes)) << size;
    }
}

TEST(TextContent, TurnsALoneLatin1ByteIntoOneReplacement)
{
    TempFiles files;
    const PickedFile file = files.write(QStringLiteral("t.md"), "caf\xe9 au lait");
    EXPECT_EQ(await(_readTextContent(file)), QString::fromUtf16(u"caf\uFFFD au lait"));
}

TEST(TextContent, DecodesSmallFilesOnTheCallersThread)
{
    // A small file's decoding must come back to the caller's thread; only
    // larger ones go to a worker.
    TempFiles files;
    QThread* decodedOn = nullptr;
    QFuture<QString> small = _readTextContent(files.write(QStringLiteral("s.txt"), QByteArray(4096, 'a')))
                                 .then(QtFuture::Launch::Sync, [&decodedOn](const QString& t) {
                                     decodedOn = QThread::currentThread();
                                     return t;
                                 });
    await(small);
    EXPECT_EQ(decodedOn, QThread::currentThread());
}

} // namespace
