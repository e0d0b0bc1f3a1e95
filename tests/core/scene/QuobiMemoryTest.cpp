/*
 * Tests what is remembered from day to day: the best streak, the last day and streak seen, and the
 * secrets found. saw() compares a new day with the stored one and may leave a moment for the hero
 * or a toast; find() records a secret once and leaves a toast. Both signals live in memory only
 * and stay until they are cleared, while the rest goes to the preferences and must survive a
 * restart. Several tests move a fake clock, since a changed date alone does not prove that a day
 * has ended.
 */
#include "core/scene/QuobiMemory.h"

#include "core/base/Prefs.h"
#include "core/todaydesks/TodayFacts.h"
#include "support/FakeClock.h"
#include "support/TempDir.h"

#include <QFile>

#include <QJsonArray>

#include <gtest/gtest.h>

#include <optional>

using namespace nv;

namespace {

using MemoryVerdict = DayVerdict;

// The arguments of one saw() call: the streak on that day, its date key, how the day before went
// (empty when unknown) and the run that stood before.
struct MemoryDay {
    qint64 streak;
    const char* day;
    std::optional<MemoryVerdict> yesterday;
    qint64 runBefore;
};

QuobiWords newDayToast(int days)
{
    return {QStringLiteral("toast.newDay"), {QuobiWords::Arg::integer(days)}};
}

struct MemorySignal {
    std::optional<StoryMoment> moment;
    std::optional<QuobiWords> toast;
};

// The memory after a run of days, each signal taken (and cleared) as the hero would.
MemorySignal memoryAfterDays(QuobiMemory& memory, const QList<MemoryDay>& days)
{
    MemorySignal last;
    for (const MemoryDay& d : days) {
        memory.saw(d.streak, QLatin1String(d.day), d.yesterday, d.runBefore);
        last = {memory.moment(), memory.toast()};
        memory.setMoment(std::nullopt);
        memory.setToast(std::nullopt);
    }
    return last;
}

} // namespace

TEST(QuobiMemoryTest, DaySequences)
{
    // With no stored day there is nothing to compare, so a first day stays silent. The same day
    // seen again may raise the best, here from 1 to 2, but tells nothing. A step from 0 to 1 is an
    // ordinary new day, while 0 to 5 with no run before is an escape. A milestone is tested before
    // that: 6 to 7 celebrates although the run before is given as 0.
    const struct {
        const char* name;
        // Put in the store before the memory is made; 0 leaves the key out altogether.
        int storedBest;
        QList<MemoryDay> days;
        // A lost run tells the best and not the run that ended: losing 9 with 12 stored gives
        // lost(12, false). With 6 stored, the first day lifts the best to 9, so lost(9, true)
        // follows; the flag is set by overPaid. No loss is told after a gap, where the day before
        // is unknown, nor when there was no run to lose.
        std::optional<StoryMoment> moment;
        std::optional<QuobiWords> toast;
        // Only ever rises: 40 stays through streaks of 3 and 4, and a streak of -4 leaves it at 2.
        int best;
    } cases[] = {
        {"the first day ever", 0, {{4, "2026-03-01", MemoryVerdict::within, 3}}, {}, {}, 4},
        {"the same day twice", 0, {{1, "2026-03-01", MemoryVerdict::within, 0}, {2, "2026-03-01", MemoryVerdict::within, 0}}, {}, {}, 2},
        {"a good day after a run", 0, {{4, "2026-03-01", MemoryVerdict::within, 0}, {5, "2026-03-02", MemoryVerdict::within, 4}}, {}, newDayToast(5), 5},
        {"the first good day", 0, {{0, "2026-03-01", MemoryVerdict::over, 0}, {1, "2026-03-02", MemoryVerdict::within, 0}}, {}, newDayToast(1), 1},
        {"an escape", 0, {{0, "2026-03-01", MemoryVerdict::over, 0}, {5, "2026-03-02", MemoryVerdict::within, 0}}, StoryMoment::escape(5), {}, 5},
        {"a milestone before the run test", 0, {{6, "2026-03-01", MemoryVerdict::within, 0}, {7, "2026-03-02", MemoryVerdict::within, 0}},
         StoryMoment::celebrate(7), {}, 7},
        {"the hundredth day", 0, {{99, "2026-03-01", MemoryVerdict::within, 98}, {100, "2026-03-02", MemoryVerdict::within, 99}},
         StoryMoment::celebrate(100), {}, 100},
        {"a lost run with paid time", 6, {{9, "2026-03-01", MemoryVerdict::within, 8}, {0, "2026-03-02", MemoryVerdict::overPaid, 9}},
         StoryMoment::lost(9, true), {}, 9},
        {"a lost run below the best", 12, {{9, "2026-03-01", MemoryVerdict::within, 8}, {0, "2026-03-02", MemoryVerdict::over, 9}},
         StoryMoment::lost(12, false), {}, 12},
        {"over with no run before", 0, {{0, "2026-03-01", MemoryVerdict::over, 0}, {0, "2026-03-02", MemoryVerdict::over, 0}}, {}, {}, 0},
        {"a gap of days", 0, {{3, "2026-03-01", MemoryVerdict::within, 2}, {0, "2026-03-09", std::nullopt, 0}}, {}, {}, 3},
        {"a negative streak", 0, {{2, "2026-03-01", MemoryVerdict::within, 1}, {-4, "2026-03-02", MemoryVerdict::within, 0}}, {}, {}, 2},
        {"best never lowered", 40, {{3, "2026-03-01", MemoryVerdict::within, 2}, {4, "2026-03-02", MemoryVerdict::within, 3}}, {}, newDayToast(4), 40},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        Prefs prefs(dir.filePath(QStringLiteral("prefs.json")));
        if (c.storedBest)
            prefs.setInt(QLatin1String(QuobiMemory::kBestKey), c.storedBest);
        QuobiMemory memory(&prefs);
        const MemorySignal s = memoryAfterDays(memory, c.days);
        EXPECT_EQ(s.moment, c.moment) << c.name;
        EXPECT_EQ(s.toast, c.toast) << c.name;
        EXPECT_EQ(memory.best(), c.best) << c.name;

        // What was stored comes back after a restart.
        Prefs reopened(dir.filePath(QStringLiteral("prefs.json")));
        // A second store opened on the same file sees only what really reached the disk.
        QuobiMemory again(&reopened);
        EXPECT_EQ(again.best(), c.best) << c.name;
        EXPECT_EQ(again.lastDay(), QLatin1String(c.days.last().day)) << c.name;
        // A negative streak is kept as 0, so the -4 of one case comes back as 0.
        EXPECT_EQ(again.lastSeen(), std::max<qint64>(c.days.last().streak, 0)) << c.name;
        EXPECT_FALSE(again.moment() || again.toast()) << "signals are never stored: " << c.name;
    }
}

// A day key before the last one seen is a clock set back; the next one while
// the boot clock says the last day is still on is a clock set forward. Neither
// is a day that ended: nothing is stored, nothing told.
TEST(QuobiMemoryTest, AClockSetBackOrForwardKeepsAndTellsNothing)
{
    const struct {
        const char* name;
        // In seconds, one day either way.
        double jump;
        const char* day;
    } cases[] = {
        {"a day back", -86400, "2026-02-28"},
        {"a day forward", 86400, "2026-03-02"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The memory is not handed this clock; it only has to exist before the first saw(), so
        // that the day is noted at a known time.
        test::FakeClock clock(QDateTime(QDate(2026, 3, 1), QTime(12, 0)));
        test::TempDir dir;
        Prefs prefs(dir.filePath(QStringLiteral("prefs.json")));
        QuobiMemory memory(&prefs);
        memory.saw(4, QStringLiteral("2026-03-01"), MemoryVerdict::within, 3);
        // The file's bytes after the first day, held against those at the end to show that the
        // second call changed nothing in it.
        const QByteArray stored = [&] {
            QFile f(prefs.filePath());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        // Stands for a clock that somebody set, unlike advance() in the next test, which stands
        // for time that really went by.
        clock.jump(c.jump);
        memory.saw(5, QLatin1String(c.day), MemoryVerdict::within, 4);
        EXPECT_FALSE(memory.moment());
        EXPECT_FALSE(memory.toast());
        // Had the day been accepted, its streak of 5 would have become the best.
        EXPECT_EQ(memory.best(), 4);
        EXPECT_EQ(memory.lastDay(), QStringLiteral("2026-03-01"));
        EXPECT_EQ(memory.lastSeen(), 4);
        QFile f(prefs.filePath());
        // Must stop the test when the file cannot be opened, or two failed reads would compare as
        // equal.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), stored);
    }
}

// The engine records each day it runs. A day past its newest and the next
// (which it may not have begun) was seen by a clock set far ahead: nothing of
// it is kept. A last day such a start kept gives way to the engine's newest,
// so the next real midnight is told again.
TEST(QuobiMemoryTest, ADayTheEngineHasNotReachedIsNotKept)
{
    // Passed as the last argument of saw(): the newest day the engine has on record, and so the
    // limit for which days are believed.
    const QString newest = QStringLiteral("2026-12-30");
    test::FakeClock clock(QDateTime(QDate(2100, 1, 1), QTime(12, 0), Qt::UTC));
    test::TempDir dir;
    Prefs prefs(dir.filePath(QStringLiteral("prefs.json")));
    {
        QuobiMemory memory(&prefs);
        memory.saw(4, newest, MemoryVerdict::within, 3, newest);
        // 2100-01-01 lies far past 2026-12-31, the latest day that would be accepted. Its streak
        // of 14 must not reach the best.
        memory.saw(14, QStringLiteral("2100-01-01"), MemoryVerdict::within, 13, newest);
        EXPECT_EQ(memory.best(), 4);
        EXPECT_EQ(memory.lastDay(), newest);
        EXPECT_FALSE(memory.moment() || memory.toast());
        // Just past midnight the engine may not have begun its new day yet: that day counts.
        memory.saw(5, QStringLiteral("2026-12-31"), MemoryVerdict::within, 4, newest);
        EXPECT_EQ(memory.lastDay(), QStringLiteral("2026-12-31"));
    }

    // As such a start left the store before.
    prefs.setInt(QLatin1String(QuobiMemory::kBestKey), 14);
    prefs.setInt(QLatin1String(QuobiMemory::kLastStreakKey), 14);
    prefs.setText(QLatin1String(QuobiMemory::kLastDayKey), QStringLiteral("2100-01-01"));
    clock.set(QDateTime(QDate(2026, 12, 30), QTime(12, 0), Qt::UTC));
    QuobiMemory memory(&prefs);
    // The stored day, in 2100, is later than the engine's newest, so it is replaced by that one.
    // Left in place, it would make each real day look like a clock set back.
    memory.saw(4, newest, MemoryVerdict::within, 3, newest);
    EXPECT_EQ(memory.lastDay(), newest);
    EXPECT_EQ(prefs.text(QLatin1String(QuobiMemory::kLastDayKey)), newest);
    EXPECT_EQ(memory.lastSeen(), 4);
    // A whole day really passes and the engine's newest day moves with it. The streak goes from 4
    // to 5 on a believed day, and the toast appears.
    clock.advance(86400);
    memory.saw(5, QStringLiteral("2026-12-31"), MemoryVerdict::within, 4, QStringLiteral("2026-12-31"));
    EXPECT_EQ(memory.lastDay(), QStringLiteral("2026-12-31"));
    EXPECT_EQ(memory.toast(), newDayToast(5)) << "a real midnight is told";
}

TEST(QuobiMemoryTest, ADayAfterARestartStillRaisesItsSignal)
{
    test::TempDir dir;
    {
        Prefs prefs(dir.filePath(QStringLiteral("prefs.json")));
        QuobiMemory memory(&prefs);
        // Leaves its day and streak in the file. The block then ends, so the second memory can
        // know them only from there.
        memory.saw(2, QStringLiteral("2026-03-01"), MemoryVerdict::within, 1);
    }
    Prefs prefs(dir.filePath(QStringLiteral("prefs.json")));
    QuobiMemory memory(&prefs);
    memory.saw(3, QStringLiteral("2026-03-02"), MemoryVerdict::within, 2);
    // 3 is a milestone, so the new day comes as a celebration where 4 or 5 would bring the toast.
    EXPECT_EQ(memory.moment(), StoryMoment::celebrate(3));
}

TEST(QuobiMemoryTest, ALastStreakStoredAsTextRaisesNothingThenBecomesANumber)
{
    test::TempDir dir;
    Prefs prefs(dir.filePath(QStringLiteral("prefs.json")));
    // The text "4" is not taken for a number, so lastSeen() is empty although a day is stored.
    prefs.setText(QLatin1String(QuobiMemory::kLastStreakKey), QStringLiteral("4"));
    prefs.setText(QLatin1String(QuobiMemory::kLastDayKey), QStringLiteral("2026-03-01"));
    QuobiMemory memory(&prefs);
    EXPECT_FALSE(memory.lastSeen());
    memory.saw(5, QStringLiteral("2026-03-02"), MemoryVerdict::within, 4);
    // Without a last streak there is nothing to measure 5 against, so the day passes silently. It
    // is then stored as a number, and the next day can be compared again.
    EXPECT_FALSE(memory.moment() || memory.toast());
    EXPECT_EQ(prefs.intValue(QLatin1String(QuobiMemory::kLastStreakKey)), 5);
}

TEST(QuobiMemoryTest, FindRecordsOnceWithinTheBuildsReach)
{
    for (const bool walletRuns : {true, false}) {
        test::TempDir dir;
        Prefs prefs(dir.filePath(QStringLiteral("prefs.json")));
        QuobiMemory memory(&prefs);
        // Two secrets can be found only where the wallet runs, which makes 20 with it and 18
        // without.
        const QString total = walletRuns ? QStringLiteral("20") : QStringLiteral("18");

        const std::optional<QuobiWords> first = memory.find(SecretID::shoo, walletRuns);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->key, QStringLiteral("toast.secret"));
        // Argument 1 is how many have been found and argument 2 how many there are, both as text.
        EXPECT_EQ(first->args.value(1), QuobiWords::Arg::string(QStringLiteral("1")));
        EXPECT_EQ(first->args.value(2), QuobiWords::Arg::string(total));
        EXPECT_EQ(memory.toast(), first);
        // Cleared so that a toast set by the second find would show.
        memory.setToast(std::nullopt);

        EXPECT_FALSE(memory.find(SecretID::shoo, walletRuns)) << "found before";
        EXPECT_FALSE(memory.toast()) << "a second find leaves the toast alone";

        // Without the wallet, flip is refused and not recorded either. That is why tickle below is
        // the second find there and the third with the wallet.
        const std::optional<QuobiWords> flip = memory.find(SecretID::flip, walletRuns);
        EXPECT_EQ(flip.has_value(), walletRuns);
        const std::optional<QuobiWords> tickle = memory.find(SecretID::tickle, walletRuns);
        ASSERT_TRUE(tickle);
        EXPECT_EQ(tickle->args.value(1), QuobiWords::Arg::string(walletRuns ? QStringLiteral("3") : QStringLiteral("2")));

        // Found as shoo, flip, tickle but stored by name, so flip belongs at the front.
        QStringList expected{QStringLiteral("shoo"), QStringLiteral("tickle")};
        if (walletRuns)
            expected.prepend(QStringLiteral("flip"));
        EXPECT_EQ(prefs.list(QLatin1String(QuobiMemory::kSecretsKey)), QJsonArray::fromStringList(expected))
            << "stored sorted, whatever the order of finding";
    }
}

TEST(QuobiMemoryTest, WalletSecretsStoredEarlierAreNotCountedWithoutTheWallet)
{
    test::TempDir dir;
    Prefs prefs(dir.filePath(QStringLiteral("prefs.json")));
    // Three real secrets, a name that belongs to none and a number. The number is dropped on
    // reading; the unknown name stays in found().
    prefs.setList(QLatin1String(QuobiMemory::kSecretsKey),
                  QJsonArray{QStringLiteral("flip"), QStringLiteral("snap"), QStringLiteral("kiss"),
                             QStringLiteral("nonsense"), 7});
    QuobiMemory memory(&prefs);
    EXPECT_EQ(memory.found().size(), 4) << "a number in the list is no name";
    // loop makes five names in found(), but the toast leaves out flip and snap, which need the
    // wallet, and the unknown name.
    const std::optional<QuobiWords> toast = memory.find(SecretID::loop, false);
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->args.value(1), QuobiWords::Arg::string(QStringLiteral("2"))) << "kiss and loop only";
}

TEST(QuobiMemoryTest, WithoutAStoreNothingIsWritten)
{
    // With no store the memory still compares days and counts finds from its own fields: 3 then 4
    // gives the toast and a best of 4, all of it gone with the object.
    QuobiMemory memory(nullptr);
    memory.saw(3, QStringLiteral("2026-03-01"), MemoryVerdict::within, 2);
    memory.saw(4, QStringLiteral("2026-03-02"), MemoryVerdict::within, 3);
    EXPECT_EQ(memory.toast(), newDayToast(4));
    EXPECT_TRUE(memory.find(SecretID::kiss, true));
    EXPECT_EQ(memory.best(), 4);
}
