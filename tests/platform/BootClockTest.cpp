/*
 * Reads the boot id, the moment of boot and the uptime, first from the running machine and then
 * from small files written for each case. The readers that take a path return nothing for missing
 * or malformed input, so a caller must handle an empty optional.
 */
#include "platform/BootClock.h"

#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace nv::platform;

TEST(BootClockTest, ReadsThisBootAndOtherFiles)
{
    // This machine's own values.
    const auto id = BootClock::bootID();
    ASSERT_TRUE(id);
    // A UUID in text form: 32 hex digits and 4 hyphens.
    EXPECT_EQ(id->size(), 36) << id->toStdString();
    const auto moment = BootClock::bootMoment();
    ASSERT_TRUE(moment);
    // Seconds since 1970; a billion of them had passed by September 2001.
    EXPECT_GT(*moment, 1e9);

    nv::test::TempDir dir;
    // The file closes as the lambda returns, so its bytes are on disk before the reader gets the
    // name.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(dir.path() + QLatin1Char('/') + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    // The id ends at the space, so "ab-12 zz" gives ab-12.
    EXPECT_EQ(BootClock::bootIDFrom(write(QStringLiteral("id"), "ab-12 zz\n")), QStringLiteral("ab-12"));
    EXPECT_FALSE(BootClock::bootIDFrom(write(QStringLiteral("none"), "xyz\n")));
    // 255 characters are the longest id accepted; 256 are refused, not cut short.
    EXPECT_FALSE(BootClock::bootIDFrom(write(QStringLiteral("long"), QByteArray(256, 'a') + '\n')));
    EXPECT_TRUE(BootClock::bootIDFrom(write(QStringLiteral("longest"), QByteArray(255, 'a') + '\n')));
    EXPECT_FALSE(BootClock::bootIDFrom(dir.path() + QStringLiteral("/missing")));
    EXPECT_EQ(BootClock::bootMomentFrom(write(QStringLiteral("stat"), "cpu 1 2 3\nbtime 1700000000\nprocesses 9\n")),
              1700000000.0);
    // A boot moment of zero counts as unknown, not as 1970.
    EXPECT_FALSE(BootClock::bootMomentFrom(write(QStringLiteral("zero"), "btime 0\n")));
    EXPECT_FALSE(BootClock::bootMomentFrom(write(QStringLiteral("text"), "btime soon\n")));
    EXPECT_FALSE(BootClock::bootMomentFrom(write(QStringLiteral("nothing"), "cpu 1\n")));

    // Time since boot: the first figure; anything not a plain non-negative number reads as nothing.
    EXPECT_GT(BootClock::uptime().value_or(-1), 0);
    EXPECT_EQ(BootClock::uptimeFrom(write(QStringLiteral("up"), "59.50 2000.10\n")), 59.5);
    EXPECT_EQ(BootClock::uptimeFrom(write(QStringLiteral("up180"), "180.00 1.00\n")), 180.0);
    for (const QByteArray& bad : {QByteArray("nan 1\n"), QByteArray("inf 1\n"), QByteArray("-3 1\n"), QByteArray("\n")})
        EXPECT_FALSE(BootClock::uptimeFrom(write(QStringLiteral("bad"), bad))) << bad.constData();
}
