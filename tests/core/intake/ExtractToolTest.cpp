#include "IntakeFixtures.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

struct ToolRun {
    bool ended = false;
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the built tevilo-extract on `path` (given as the system's bytes).
ToolRun extract(const QByteArray& path)
{
    QProcess tool;
    // The argument goes through the shell's printf, every byte as an octal
    // escape, so that it reaches the tool as it is, valid UTF-8 or not.
    QString escaped;
    for (const char c : path)
        escaped += QStringLiteral("\\0%1").arg(uint(uchar(c)), 3, 8, QLatin1Char('0'));
    tool.setProgram(QStringLiteral("/bin/sh"));
    tool.setArguments({QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$(printf '%b' '%1')\"").arg(escaped),
                       QCoreApplication::applicationDirPath() + QStringLiteral("/tevilo-extract")});
    tool.start();
    ToolRun run;
    run.ended = tool.waitForFinished(20000);
    if (!run.ended) {
        tool.kill();
        tool.waitForFinished();
        return run;
    }
    run.status = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    run.out = tool.readAllStandardOutput();
    run.err = tool.readAllStandardError();
    return run;
}

QByteArray write(const QTemporaryDir& dir, const QByteArray& name, const QByteArray& bytes)
{
    const QByteArray path = QFile::encodeName(dir.path()) + '/' + name;
    FILE* f = std::fopen(path.constData(), "wb");
    if (!f || std::fwrite(bytes.constData(), 1, size_t(bytes.size()), f) != size_t(bytes.size()))
        throw std::runtime_error("cannot write fixture");
    std::fclose(f);
    return path;
}

TEST(ExtractTool, AlwaysEndsWithOneAfterARefusalAndZeroAfterText)
{
    ASSERT_TRUE(QFileInfo::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/tevilo-extract")));
    QTemporaryDir dir;
    // Refused on its size alone: the refusal is there before the tool's
    // event loop has started.
    const QByteArray big = write(dir, "big.txt", QByteArray());
    ASSERT_EQ(::truncate(big.constData(), 10'485'761), 0);
    for (int i = 0; i < 12; ++i) {
        const ToolRun run = extract(big);
        ASSERT_TRUE(run.ended) << "run " << i << " did not end";
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "File too large. Max size is 10 MB.\n");
    }
    const QByteArray small = write(dir, "small.md", "a few words");
    for (int i = 0; i < 12; ++i) {
        const ToolRun run = extract(small);
        ASSERT_TRUE(run.ended) << "run " << i << " did not end";
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, "a few words");
    }
    // A pipe is refused, not waited on; an odd name reads like any other.
    const QByteArray fifo = QFile::encodeName(dir.path()) + "/pipe.txt";
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    const ToolRun piped = extract(fifo);
    ASSERT_TRUE(piped.ended);
    EXPECT_EQ(piped.status, 1);
    EXPECT_EQ(piped.err, "Error reading file: " + fifo + ", which is not a regular file\n");
    const ToolRun odd = extract(write(dir, "caf\xe9-\xff.txt", "odd name"));
    ASSERT_TRUE(odd.ended);
    EXPECT_EQ(odd.status, 0);
    EXPECT_EQ(odd.out, "odd name");
}

} // namespace
