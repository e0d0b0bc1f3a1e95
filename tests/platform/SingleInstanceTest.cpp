#include "platform/SingleInstance.h"
#include "support/Patience.h"

#include "support/TempDir.h"

#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>
#include <QtConcurrent>

#include <unistd.h>

#include <gtest/gtest.h>

using nv::platform::SingleInstance;

TEST(SingleInstanceTest, ReadsOnlyWellFormedCappedMessages)
{
    const QStringList args{QStringLiteral("norvale://wallet"), QStringLiteral("--login-item")};
    EXPECT_EQ(SingleInstance::decode(SingleInstance::encode(args)), args);
    EXPECT_EQ(SingleInstance::decode("[]\n"), QStringList());

    const QByteArray tooMany = SingleInstance::encode(QStringList(SingleInstance::kMaxArguments + 1, QStringLiteral("a")));
    const QByteArray tooLong = SingleInstance::encode({QString(SingleInstance::kMaxArgumentLength + 1, u'x')});
    for (const QByteArray& bad : {QByteArray("[\"a\"]"), QByteArray("{\"a\":1}\n"), QByteArray("[1]\n"),
                                  QByteArray("[\"a\", null]\n"), QByteArray("not json\n"), tooMany, tooLong,
                                  QByteArray(SingleInstance::kMaxMessageBytes + 1, '\n')})
        EXPECT_FALSE(SingleInstance::decode(bad)) << bad.left(40).constData();
}

TEST(SingleInstanceTest, ALaterLaunchHandsItsArgumentsToTheRunningCopy)
{
    nv::test::TempDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());

    {
        // Nobody listens yet: the launch takes the claim, and lets go of it as it ends.
        SingleInstance alone(QStringLiteral("norvale-test"));
        EXPECT_EQ(alone.handOver({QStringLiteral("x")}, 500), SingleInstance::HandOver::noneRunning);
        SingleInstance beside(QStringLiteral("norvale-test"));
        EXPECT_FALSE(beside.listen()) << "a copy beside the claim's holder never listens";
    }
    SingleInstance first(QStringLiteral("norvale-test"));
    EXPECT_TRUE(first.socketPath().startsWith(runtime.path()));
    SingleInstance second(QStringLiteral("norvale-test"));
    ASSERT_TRUE(first.listen());
    QSignalSpy received(&first, &SingleInstance::received);

    // The later launch blocks, so it runs off this thread while the first copy answers.
    auto handed = QtConcurrent::run([&] { return second.handOver({QStringLiteral("norvale://today")}); });
    ASSERT_TRUE(received.wait(5000));
    handed.waitForFinished();
    EXPECT_EQ(handed.result(), SingleInstance::HandOver::taken);
    EXPECT_EQ(received.at(0).at(0).toStringList(), QStringList{QStringLiteral("norvale://today")});

    // A malformed message is dropped without a word back and nothing reaches the application.
    auto junk = QtConcurrent::run([path = first.socketPath()] {
        QLocalSocket s;
        s.connectToServer(path);
        s.waitForConnected(nv::test::patient(2000));
        s.write("{\"not\":\"a list\"}\n");
        s.waitForBytesWritten(nv::test::patient(2000));
        s.waitForReadyRead(nv::test::patient(1000));
        return s.readAll();
    });
    ASSERT_TRUE(nv::test::waitUntil([&] { return junk.isFinished(); }, 5000));
    EXPECT_TRUE(junk.result().isEmpty());
    EXPECT_EQ(received.size(), 1);

    // A socket left behind by a copy that died is taken over.
    SingleInstance third(QStringLiteral("norvale-stale"));
    {
        QFile stale(third.socketPath());
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(third.handOver({}, 500), SingleInstance::HandOver::noneRunning);
    EXPECT_TRUE(third.listen());
    qunsetenv("XDG_RUNTIME_DIR");
}

TEST(SingleInstanceTest, TellsTheUserAtTheOtherEnd)
{
    nv::test::TempDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    SingleInstance server(QStringLiteral("norvale-peer"));
    ASSERT_TRUE(server.listen());
    QLocalSocket socket;
    socket.connectToServer(server.socketPath());
    ASSERT_TRUE(socket.waitForConnected(nv::test::patient(2000)));
    EXPECT_EQ(nv::platform::peerUid(socket.socketDescriptor()), uint(::getuid()));
    EXPECT_FALSE(nv::platform::peerUid(-1));
    qunsetenv("XDG_RUNTIME_DIR");
}

TEST(SingleInstanceTest, ThePlacedAskIsAnsweredWithTheShownFamilies)
{
    nv::test::TempDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    SingleInstance program(QStringLiteral("norvale-widgets-test"));
    // Nobody listening: no answer at all.
    EXPECT_EQ(SingleInstance::askPlaced(program.socketPath(), 300), std::nullopt);
    ASSERT_TRUE(program.listen());
    QSignalSpy received(&program, &SingleInstance::received);
    const auto ask = [&]() -> std::optional<QStringList> {
        auto asked = QtConcurrent::run([path = program.socketPath()] { return SingleInstance::askPlaced(path, 2000); });
        if (!nv::test::waitUntil([&] { return asked.isFinished(); }, 5000))
            return std::nullopt;
        return asked.result();
    };
    EXPECT_EQ(ask(), QStringList()) << "no one set to answer: nothing placed";
    program.setPlacedAsk([] { return QStringList{QStringLiteral("small"), QStringLiteral("medium")}; });
    EXPECT_EQ(ask(), (QStringList{QStringLiteral("small"), QStringLiteral("medium")}));
    EXPECT_EQ(received.size(), 0) << "the ask is no hand-over";
    qunsetenv("XDG_RUNTIME_DIR");
}

// An address over the caps is refused with a word back, so the launch can say
// why; the running copy goes on taking what fits.
TEST(SingleInstanceTest, AnOverLongAddressIsRefusedAndTheCopyStaysResponsive)
{
    nv::test::TempDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    SingleInstance running(QStringLiteral("norvale-long"));
    ASSERT_TRUE(running.listen());
    QSignalSpy received(&running, &SingleInstance::received);
    const auto handOver = [&](const QStringList& arguments) {
        auto handed = QtConcurrent::run([&running, arguments] {
            return SingleInstance::handOverTo(running.socketPath(), arguments, 3000);
        });
        EXPECT_TRUE(nv::test::waitUntil([&] { return handed.isFinished(); }, 10000));
        return handed.result();
    };
    const struct {
        const char* name;
        QStringList arguments;
    } cases[] = {
        {"a 70,000-character address", {QStringLiteral("norvale://today#") + QString(70000, u'A')}},
        {"an argument over its cap", {QStringLiteral("--demo") + QString(5000, u'x')}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(handOver(c.arguments), SingleInstance::HandOver::tooLong) << c.name;
        EXPECT_EQ(handOver({QStringLiteral("norvale://wallet")}), SingleInstance::HandOver::taken) << c.name;
    }
    EXPECT_EQ(received.size(), 2) << "only what fits reaches the application";
    qunsetenv("XDG_RUNTIME_DIR");
}

// Two copies started together: the one that took the claim is still starting
// (not yet listening); the other waits for it and hands over.
TEST(SingleInstanceTest, ALaunchBesideACopyStillStartingWaitsAndHandsOver)
{
    nv::test::TempDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    SingleInstance starting(QStringLiteral("norvale-race"));
    ASSERT_EQ(starting.handOver({}, 500), SingleInstance::HandOver::noneRunning);
    SingleInstance later(QStringLiteral("norvale-race"));
    auto handed = QtConcurrent::run([&later] { return later.handOver({QStringLiteral("norvale://today")}, 5000); });
    QTest::qWait(300);
    EXPECT_FALSE(handed.isFinished()) << "the later launch waits rather than giving up";
    QSignalSpy received(&starting, &SingleInstance::received);
    ASSERT_TRUE(starting.listen());
    ASSERT_TRUE(received.wait(5000));
    handed.waitForFinished();
    EXPECT_EQ(handed.result(), SingleInstance::HandOver::taken);

    // A claim whose holder ended passes to the next launch.
    SingleInstance* gone = new SingleInstance(QStringLiteral("norvale-gone"));
    ASSERT_EQ(gone->handOver({}, 500), SingleInstance::HandOver::noneRunning);
    SingleInstance next(QStringLiteral("norvale-gone"));
    auto nextHanded = QtConcurrent::run([&next] { return next.handOver({}, 5000); });
    QTest::qWait(200);
    delete gone;
    nextHanded.waitForFinished();
    EXPECT_EQ(nextHanded.result(), SingleInstance::HandOver::noneRunning);
    EXPECT_TRUE(next.listen());
    qunsetenv("XDG_RUNTIME_DIR");
}
