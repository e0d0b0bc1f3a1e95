/*
 * Feeds fixed text to two parsers, so the results depend on no real process or installed
 * application.
 */
#include "platform/RunningApps.h"

#include <gtest/gtest.h>

using namespace nv::platform;

TEST(RunningAppsTest, StatLinesGiveParentNameAndStartMoment)
{
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    // A name with spaces and parentheses ends at the last ')'.
    const QByteArray stat = "4242 (Web (Content) 2) S 4200 4242 4242 0 -1 4194560 1 0 0 0 0 0 0 0 20 0 1 0 "
                            "150000 1000 10 0 0 0 0 0 0 0 0 0 0 0 0 0 0 17 3 0 0 0 0 0";
    // The start time is field 22 of the line, 150000 ticks; at 100 ticks a second that is 1500 s
    // after boot.
    const auto p = ProcRunningApps::parseStat(stat, 2000.0, now, 100);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->pid, 4242);
    EXPECT_EQ(p->parent, 4200);
    EXPECT_EQ(p->name, QStringLiteral("Web (Content) 2"));
    // Started 1500 s after boot, the machine up 2000 s: 500 s ago.
    EXPECT_EQ(p->started, now.addSecs(-500));

    EXPECT_FALSE(ProcRunningApps::parseStat("garbage", 1, now, 100));
    // The parent is there, but the line ends before the start time, so it is refused whole.
    EXPECT_FALSE(ProcRunningApps::parseStat("12 (short) S 1", 1, now, 100));
    // No usable uptime: the process, without a start moment.
    const auto noClock = ProcRunningApps::parseStat(stat, NAN, now, 100);
    ASSERT_TRUE(noClock);
    EXPECT_FALSE(noClock->started);
}

TEST(RunningAppsTest, DesktopEntriesRunTheirExecLineWithoutFieldCodes)
{
    const QByteArray entry = "[Desktop Entry]\nName=Browser\nExec=/opt/b/browser --flag \"two words\" %U\n"
                             "[Desktop Action new-window]\nExec=/opt/b/browser --new-window\n";
    // The quoted words stay one argument, %U is dropped, and the Exec line of the action group
    // does not replace the main one.
    EXPECT_EQ(ProcRunningApps::execOf(entry),
              QStringList({"/opt/b/browser", "--flag", "two words"}));
    EXPECT_TRUE(ProcRunningApps::execOf("[Desktop Action x]\nExec=/bin/true\n").isEmpty());
    EXPECT_TRUE(ProcRunningApps::execOf("").isEmpty());
}
