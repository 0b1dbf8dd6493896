#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

struct ProgramRun {
    int exitCode = -1;
    bool crashed = true;
    QString out;
    QString err;
};

// Runs the built program where no window can open: with no display and the X11
// platform forced, making the application object alone would end it.
ProgramRun runProgram(const QStringList& arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TEVILO_PROGRAM), arguments);
    ProgramRun r;
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.exitCode = p.exitCode();
    r.crashed = p.exitStatus() != QProcess::NormalExit;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace

TEST(CommandLine, HelpAndVersionPrintOneTextAndExitWithoutAWindow)
{
    const struct {
        QStringList arguments;
        QString startsWith;
        int lines;
    } cases[] = {
        {{QStringLiteral("--help")}, QStringLiteral("Usage: Tevilo [FILE]\n"), 6},
        {{QStringLiteral("-h"), QStringLiteral("book.pdf")}, QStringLiteral("Usage: Tevilo [FILE]\n"), 6},
        {{QStringLiteral("--version")}, QStringLiteral("Tevilo 0."), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const ProgramRun r = runProgram(c.arguments);
        EXPECT_FALSE(r.crashed);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_TRUE(r.out.startsWith(c.startsWith)) << r.out.toStdString();
        EXPECT_EQ(r.out.count(QLatin1Char('\n')), c.lines);
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    }
}
