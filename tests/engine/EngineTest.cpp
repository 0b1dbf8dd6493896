/*
 * Tests the path between app and engine from the bottom up. A messenger queues messages by channel
 * name and answers through the event loop, so the tests wait with QTRY macros; a method channel
 * puts calls and their three kinds of result on top of it. The engine tests then check that
 * showing the view starts the app, and that the app library is found or its absence explained.
 */
#include "BinaryMessenger.h"
#include "Engine.h"
#include "MethodChannel.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace tevilo::engine;

TEST(BinaryMessenger, DeliversLaterAndRepliesOnce)
{
    BinaryMessenger m;
    int handled = 0;
    m.setMessageHandler(QStringLiteral("echo"), [&](const QVariant& msg, BinaryMessenger::Reply reply) {
        ++handled;
        reply(msg);
        reply(QStringLiteral("second answer is dropped"));
    });
    QList<QVariant> replies;
    m.send(QStringLiteral("echo"), 42, [&](const QVariant& r) { replies << r; });
    // Holds because the event loop has not run since send(); the wait below is what lets the
    // message through.
    EXPECT_EQ(handled, 0); // never inside send()
    QTRY_COMPARE(replies.size(), 1);
    // a second answer, had it been let through, would come before the reply
    // to a later message
    m.send(QStringLiteral("echo"), 7, [&](const QVariant& r) { replies << r; });
    QTRY_COMPARE(replies.size(), 2);
    EXPECT_EQ(replies, (QList<QVariant>{42, 7}));
}

TEST(BinaryMessenger, ChannelWithoutHandlerRepliesWithNothing)
{
    BinaryMessenger m;
    bool answered = false;
    // Starts out valid, so the last check passes only if the callback really received an empty
    // QVariant.
    QVariant got = 1;
    m.send(QStringLiteral("nobody"), 1, [&](const QVariant& r) { answered = true; got = r; });
    QTRY_VERIFY(answered);
    EXPECT_FALSE(got.isValid());
}

TEST(MethodChannel, CarriesResultsErrorsAndUnknownMethods)
{
    BinaryMessenger m;
    const MethodChannel native(&m, QStringLiteral("tevilo/test"));
    native.setMethodCallHandler([](const QString& method, const QVariant& args, MethodChannel::ResultCallback result) {
        if (method == QLatin1String("double"))
            result(MethodResult::success(args.toInt() * 2));
        else if (method == QLatin1String("fail"))
            result(MethodResult::error(QStringLiteral("E"), QStringLiteral("it failed")));
        else
            result(MethodResult::notImplemented());
    });
    // The two channel objects meet only through the same messenger and the same name.
    const MethodChannel app(&m, QStringLiteral("tevilo/test"));
    QList<MethodResult> results;
    app.invokeMethod(QStringLiteral("double"), 21, [&](const MethodResult& r) { results << r; });
    app.invokeMethod(QStringLiteral("fail"), {}, [&](const MethodResult& r) { results << r; });
    app.invokeMethod(QStringLiteral("other"), {}, [&](const MethodResult& r) { results << r; });
    // The results are read by index below, so the replies must come in the order of the calls.
    QTRY_COMPARE(results.size(), 3);
    EXPECT_TRUE(results[0].ok());
    EXPECT_EQ(results[0].value.toInt(), 42);
    EXPECT_EQ(results[1].kind, MethodResult::Kind::Error);
    EXPECT_EQ(results[1].errorMessage, QStringLiteral("it failed"));
    EXPECT_EQ(results[2].kind, MethodResult::Kind::NotImplemented);
}

namespace {
// The fakes are plain functions without captures, so they leave what they saw in globals. The test
// clears this list first, since it is only ever appended to.
QStringList g_calls;
Engine* g_engine = nullptr;
QList<QByteArray> g_arguments;
void fakeRegister(Engine* engine)
{
    g_calls << QStringLiteral("register");
    g_engine = engine;
}
void fakeMain(Engine* engine)
{
    g_calls << QStringLiteral("main");
    g_arguments = engine->arguments();
    // Created without a parent; the engine is expected to put it under its view, which then owns
    // it as any Qt parent does.
    engine->setRootWidget(new QWidget);
}
} // namespace

TEST(Engine, RunsTheAppOnceWhenItsViewFirstShowsAndHandsItselfAndTheArgumentsOver)
{
    g_calls.clear();
    // The byte E9 before a dot is not valid UTF-8, so a round trip through QString would change
    // it; the app must get the bytes as given.
    const QList<QByteArray> arguments{"--", "caf\xe9.txt"};
    Engine engine(nullptr, AppEntryPoints{&fakeRegister, &fakeMain}, arguments);
    EXPECT_TRUE(g_calls.isEmpty());
    engine.view()->show();
    // Checked with no event loop run in between: register and main are called within show(), in
    // this order.
    EXPECT_EQ(g_calls, (QStringList{QStringLiteral("register"), QStringLiteral("main")}));
    EXPECT_EQ(g_engine, &engine);
    EXPECT_EQ(g_arguments, arguments);
    engine.view()->hide();
    engine.view()->show();
    // Still the two calls of the first show; a second start would make it four.
    EXPECT_EQ(g_calls.size(), 2);
    ASSERT_NE(engine.rootWidget(), nullptr);
    EXPECT_EQ(engine.rootWidget()->parentWidget(), engine.view());
}

TEST(Engine, AMissingAppLibraryNamesEveryPlaceLookedIn)
{
    const QStringList places = {QStringLiteral("/nonexistent/one"), QStringLiteral("/nonexistent/two")};
    QString error;
    const AppEntryPoints entry = Engine::loadAppLibrary(places, &error);
    EXPECT_FALSE(entry.valid());
    for (const QString& place : places)
        EXPECT_TRUE(error.contains(place)) << error.toStdString();
    // The product looks beside the program, in the same way.
    EXPECT_EQ(Engine::appLibraryFolders().size(), 4);
}

TEST(Engine, FindsTheAppLibraryByItsBaseName)
{
    // The build tree keeps App in lib/ beside bin/, as the product finds it.
    QString error;
    // Needs the built app library in one of the default folders; on failure the error text is
    // printed.
    const AppEntryPoints entry = Engine::loadAppLibrary(Engine::appLibraryFolders(), &error);
    EXPECT_TRUE(entry.valid()) << error.toStdString();
}
