#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

struct ProgramRun {
    int exitCode = -1;
    bool crashed = true;
    QString out;
    QString err;
};

QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return env;
}

// Runs the built program where no window can open: with no display and the X11
// platform forced, making the application object alone would end it.
// `childSetUp` runs in the child before the program starts.
ProgramRun runProgram(const QStringList& arguments, const std::function<void()>& childSetUp = {},
                      const QProcessEnvironment& env = withoutDisplay())
{
    QProcess p;
    p.setProcessEnvironment(env);
    if (childSetUp)
        p.setChildProcessModifier(childSetUp);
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
        {{QStringLiteral("--help")}, QStringLiteral("Usage: Tevilo [FILE | -]\n"), 7},
        {{QStringLiteral("-h"), QStringLiteral("book.pdf")}, QStringLiteral("Usage: Tevilo [FILE | -]\n"), 7},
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

TEST(CommandLine, RefusesWhatItDoesNotUnderstandWithStatusTwoAndNoWindow)
{
    // A terminal for standard input, as when nothing is piped in.
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(::grantpt(terminal), 0);
    ASSERT_EQ(::unlockpt(terminal), 0);
    const QByteArray terminalName = ::ptsname(terminal);
    const auto onTheTerminal = [&terminalName] {
        const int fd = ::open(terminalName.constData(), O_RDWR | O_NOCTTY);
        ::dup2(fd, STDIN_FILENO);
    };

    const struct {
        QStringList arguments;
        QString error;
        std::function<void()> childSetUp;
    } cases[] = {
        {{QStringLiteral("--frobnicate")}, QStringLiteral("unknown option --frobnicate"), {}},
        {{QStringLiteral("-x"), QStringLiteral("book.txt")}, QStringLiteral("unknown option -x"), {}},
        {{QStringLiteral("a.txt"), QStringLiteral("b.txt")}, QStringLiteral("more than one document: a.txt and b.txt"), {}},
        {{QStringLiteral("-"), QStringLiteral("b.txt")}, QStringLiteral("more than one document: - and b.txt"), {}},
        {{QStringLiteral("a.txt"), QStringLiteral("-style")}, QStringLiteral("option -style needs a value"), {}},
        {{QStringLiteral("-")}, QStringLiteral("standard input is a terminal; pipe a text into it, as in: pdftotext book.pdf - | Tevilo -"),
         onTheTerminal},
        // an option that Qt knows, but not on the platform in use: refused
        // once the application is made, before any window
        {{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-display"), QStringLiteral(":5"),
          QStringLiteral("a.txt")},
         QStringLiteral("unknown option -display"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const ProgramRun r = runProgram(c.arguments, c.childSetUp);
        EXPECT_FALSE(r.crashed);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        // the mistake in one line, then where the usage is, and no usage
        // (what Qt itself says of the offscreen platform may come first)
        const QString told = QStringLiteral("Tevilo: ") + c.error + QStringLiteral("\nTry 'Tevilo --help' for more information.\n");
        EXPECT_TRUE(r.err.endsWith(told)) << r.err.toStdString();
        EXPECT_EQ(r.err.count(QStringLiteral("Tevilo: ")), 1) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(QStringLiteral("Usage"))) << r.err.toStdString();
    }
    ::close(terminal);
}

// Without a display to connect to, Qt's platform would abort the program
// with a page of advice; it ends with one line and status 1 instead.
TEST(CommandLine, NoDisplayEndsWithOneLineAndStatusOne)
{
    const struct {
        const char* platform;
        const char* variable;
        const char* display;
    } cases[] = {
        {"xcb", nullptr, nullptr},
        // an X display that no server answers on
        {"xcb", "DISPLAY", ":4711"},
        {"wayland", "WAYLAND_DISPLAY", "wayland-tevilo-none"},
    };
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " " + (c.display ? c.display : "no display"));
        QProcessEnvironment env = withoutDisplay();
        // a session's own runtime folder, as a desktop gives one
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QLatin1String(c.platform));
        if (c.variable)
            env.insert(QLatin1String(c.variable), QLatin1String(c.display));
        const ProgramRun r = runProgram({QStringLiteral("book.txt")}, {}, env);
        EXPECT_FALSE(r.crashed);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("Tevilo: no display could be opened on the Qt platform ") +
                                     QLatin1String(c.platform)))
            << r.err.toStdString();
        EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
    }
}

namespace {

// Whether the running program at `pid` has mapped `library`.
bool maps(qint64 pid, const char* library)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

// Whether the running program at `pid` reads its standard input: it makes it
// non-blocking for as long as it does.
bool readsStandardInput(qint64 pid)
{
    QFile info(QStringLiteral("/proc/%1/fdinfo/0").arg(pid));
    if (!info.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : info.readAll().split('\n')) {
        if (line.startsWith("flags:"))
            return line.mid(6).trimmed().toInt(nullptr, 8) & O_NONBLOCK;
    }
    return false;
}

} // namespace

// A session's end sends SIGTERM: the program ends as closing its window ends
// it, with status 0, also with an import of standard input waiting on a
// writer that keeps the pipe open and writes nothing. Qt's own -platform on
// the command line is taken (no display is named, so the X11 platform forced
// in the environment would end the program).
TEST(CommandLine, EndsWithStatusZeroOnSigterm)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString book = dir.filePath(QStringLiteral("book.txt"));
    {
        QFile f(book);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Call me Ishmael. Some years ago, never mind how long precisely.");
    }
    for (const QString& document : {book, QStringLiteral("-")}) {
        SCOPED_TRACE(document.toStdString());
        QProcess p;
        // Full allocation stacks, so that the leak suppressions can name
        // Qt's frames in what the program's end reports.
        QProcessEnvironment env = withoutDisplay();
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":fast_unwind_on_malloc=0"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(TEVILO_PROGRAM), {QStringLiteral("-platform"), QStringLiteral("offscreen"), document});
        ASSERT_TRUE(p.waitForStarted());
        // Up once the app is loaded, which the window's first showing does.
        QTRY_VERIFY_WITH_TIMEOUT(maps(p.processId(), "libApp.so") || p.state() == QProcess::NotRunning, 30000);
        ASSERT_EQ(p.state(), QProcess::Running) << p.readAllStandardError().toStdString();
        if (document == QLatin1String("-"))
            QTRY_VERIFY_WITH_TIMEOUT(readsStandardInput(p.processId()), 30000);
        ::kill(pid_t(p.processId()), SIGTERM);
        ASSERT_TRUE(p.waitForFinished(20000));
        const QByteArray err = p.readAllStandardError();
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << err.toStdString();
        EXPECT_EQ(p.exitCode(), 0) << err.toStdString();
        EXPECT_FALSE(err.contains("Sanitizer")) << err.toStdString();
    }
}
