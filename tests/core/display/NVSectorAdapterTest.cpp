/*
 * Pins how the day's guard values become sector records for YouTube, Instagram and short videos.
 * The table rows start from the same day(), change a few fields and pass the result to
 * NVSectorAdapter together with the fixed clock T0, so expected times are plain offsets from it.
 * Counted seconds are as old as lastRefresh, two seconds before T0, which is why an expected end
 * lies two seconds short of its count. Besides the states, the tests cover what a lock leaves out,
 * the note on an adjusted day, the choice of the hero sector and the record's own values.
 */
#include "core/display/NVSectorAdapter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace nv {
namespace {

using Key = NVSector::Key;
using State = NVSector::State;
using SK = State::Kind;

// 2026-03-10 12:00 UTC.
const QDateTime T0 = QDateTime::fromSecsSinceEpoch(1'773'144'000, Qt::UTC);
// Offsets are seconds from T0, negative for the past. The cast cuts them to whole milliseconds.
QDateTime at(double s) { return T0.addMSecs(qint64(s * 1000)); }

AccountDevice sectorDevice(const QString& id)
{
    AccountDevice d;
    d.id = id;
    return d;
}

NVDayAdjust adjust(NVDayAdjust::Kind kind, qint64 seconds, std::optional<QDateTime> until = {})
{
    NVDayAdjust a;
    a.day = QStringLiteral("2026-03-10");
    a.kind = kind;
    a.seconds = seconds;
    a.until = until;
    return a;
}

// The base that the rows alter. It sets no site status, so a row that leaves yt alone, such as the
// focus lock ending at T0, expects the 900 seconds of the daily limit. todayLimits is a copy taken
// once the limits are filled: a test that changes limits afterwards has to renew it, as the
// adjustment test does.
NVGuardValues day()
{
    NVGuardValues g;
    g.lastRefresh = at(-2); // the engine's seconds were true two seconds ago
    g.limits.yt.daily = 900;
    g.limits.ig.daily = 600;
    g.limits.verticals = 120;
    g.todayLimits = g.limits;
    g.ytResetAt = at(3600);
    g.zone = QTimeZone::utc();
    return g;
}

// The states a site passes through in a day.
TEST(NVSectorAdapterTest, YouTubeThroughTheDay)
{
    struct Row {
        const char* name;
        std::function<void(NVGuardValues&)> set;
        State want;
        // The default is the reset time from day(). Blocked rows expect the block's own end
        // instead, and rows under a lock expect none.
        std::optional<QDateTime> endsAt = at(3600);
    };
    // Ends are lastRefresh plus the count, so emergency(100) ends at 98. The last argument is the
    // total: 180 for a door of kind now unless the count is longer (300 stays 300), and 120 for a
    // pass. A paid window with a known start and end, at -600 and 600, totals 1200. Without them
    // the count is taken up to whole minutes, so 90 gives 120 and 30 gives 60. A ledger end
    // already past is passed over in favour of the count.
    const std::vector<Row> rows{
        {"engine off, defaults", [](NVGuardValues& g) { g = NVGuardValues(); g.lastRefresh = at(-2); g.todayLimits.yt.daily = 900; },
         State::open(900), std::nullopt},
        {"not started", [](NVGuardValues& g) { g.yt = PlatformStatus::notStarted(900); }, State::open(900)},
        {"running", [](NVGuardValues& g) { g.yt = PlatformStatus::running(420); }, State::open(420)},
        {"low", [](NVGuardValues& g) { g.yt = PlatformStatus::running(20); }, State::open(20)},
        {"blocked", [](NVGuardValues& g) { g.yt = PlatformStatus::blocked(at(7200)); }, State::closed(), at(7200)},
        {"blocked, pass ahead",
         [](NVGuardValues& g) {
             g.yt = PlatformStatus::blocked(at(7200));
             // Pending needs a pass for this very site that opens after T0. In the two rows below,
             // a pass for ig and a pass opening at T0 itself both leave the site closed.
             g.pass = PassInfo{QStringLiteral("yt"), at(600), at(720)};
         },
         State::pending(at(600)), at(7200)},
        {"blocked, pass for another site",
         [](NVGuardValues& g) {
             g.yt = PlatformStatus::blocked(at(7200));
             g.pass = PassInfo{QStringLiteral("ig"), at(600), at(720)};
         },
         State::closed(), at(7200)},
        {"blocked, pass opening now",
         [](NVGuardValues& g) {
             g.yt = PlatformStatus::blocked(at(7200));
             g.pass = PassInfo{QStringLiteral("yt"), at(0), at(120)};
         },
         State::closed(), at(7200)},
        {"door open", [](NVGuardValues& g) { g.yt = PlatformStatus::emergency(100); },
         State::door(NVDoorKind::now, at(98), 180)},
        {"pass open", [](NVGuardValues& g) { g.yt = PlatformStatus::pass(60); },
         State::door(NVDoorKind::later, at(58), 120)},
        {"extra time, long", [](NVGuardValues& g) { g.yt = PlatformStatus::extra(300); },
         State::door(NVDoorKind::now, at(298), 300)},
        {"extra time, short", [](NVGuardValues& g) { g.yt = PlatformStatus::extra(90); },
         State::door(NVDoorKind::now, at(88), 180)},
        {"paid window, known end and start",
         [](NVGuardValues& g) {
             g.yt = PlatformStatus::paid(500);
             g.paid[QStringLiteral("yt")] = at(600);
             g.paidStart[QStringLiteral("yt")] = at(-600);
         },
         State::paid(at(600), 1200)},
        {"paid window, unknown start", [](NVGuardValues& g) { g.yt = PlatformStatus::paid(90); },
         State::paid(at(88), 120)},
        {"paid window, short", [](NVGuardValues& g) { g.yt = PlatformStatus::paid(30); }, State::paid(at(28), 60)},
        {"paid window ended in the ledger",
         [](NVGuardValues& g) {
             g.yt = PlatformStatus::paid(90);
             g.paid[QStringLiteral("yt")] = at(-1);
         },
         State::paid(at(88), 120)},
        {"focus lock wins", [](NVGuardValues& g) { g.yt = PlatformStatus::paid(90); g.focusUntil = at(1800); },
         State::focusLock(at(1800)), std::nullopt},
        {"focus lock ending now is none", [](NVGuardValues& g) { g.focusUntil = at(0); }, State::open(900)},
        {"deep focus",
         [](NVGuardValues& g) {
             // The session outranks the block: the lock runs to 2400, the session's end, and the
             // block's 7200 does not appear as the day's end either.
             g.yt = PlatformStatus::blocked(at(7200));
             g.deep.active = true;
             g.deep.session = V3DeepSession{};
             g.deep.session->endsAt = at(2400);
         },
         State::focusLock(at(2400)), std::nullopt},
        {"not finite from outside", [](NVGuardValues& g) { g.yt = PlatformStatus::emergency(std::numeric_limits<double>::infinity()); },
         State::door(NVDoorKind::now, at(-2), 180)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NVGuardValues g = day();
        row.set(g);
        const NVSector s = NVSectorAdapter::nvSector(g, Key::yt, T0);
        // In the last row the infinite count has to be read as zero seconds, which puts the door's
        // end at lastRefresh itself, at(-2).
        EXPECT_EQ(s.state, row.want);
        EXPECT_EQ(s.dayEndsAt, row.endsAt);
        // The day's start is its end minus 24 hours, so a record without an end must have no start
        // either.
        if (row.endsAt)
            EXPECT_EQ(s.dayStartedAt, row.endsAt->addSecs(-86400));
        else
            EXPECT_FALSE(s.dayStartedAt);
        // The flag is tied to its row by the row's name. Renaming that row without changing this
        // text makes the check fail.
        EXPECT_EQ(s.deepFocus, std::string(row.name) == "deep focus");
    }
}

TEST(NVSectorAdapterTest, FocusLockCarriesOnlyTheLockAndTheDevices)
{
    // Both locks are set, and the Focus Lock wins although the session runs far longer, 9000
    // seconds against 60. An adjustment and a reset time are present too, to show that neither
    // reaches the record while the lock holds, whereas the device details do.
    NVGuardValues g = day();
    g.sharedBudget = true;
    g.accountDevices = {sectorDevice(QStringLiteral("a")), sectorDevice(QStringLiteral("b")), sectorDevice(QStringLiteral("c"))};
    g.dayAdjust = adjust(NVDayAdjust::Kind::tighten, 600);
    g.focusUntil = at(60);
    g.deep.active = true;
    g.deep.session = V3DeepSession{};
    g.deep.session->endsAt = at(9000);
    for (Key key : NVSector::allKeys) {
        const NVSector s = NVSectorAdapter::nvSector(g, key, T0);
        EXPECT_EQ(s.state, State::focusLock(at(60))) << "the Focus Lock's end, not the session's";
        EXPECT_FALSE(s.deepFocus);
        EXPECT_EQ(s.allDevices, true);
        EXPECT_EQ(s.sharedDevices, 3);
        EXPECT_FALSE(s.adjustNote);
        EXPECT_FALSE(s.dayEndsAt);
    }
    // With a single account device left there is no number to show, although sharedBudget is still
    // on.
    g.accountDevices.resize(1);
    EXPECT_FALSE(NVSectorAdapter::nvSector(g, Key::ig, T0).sharedDevices);
}

TEST(NVSectorAdapterTest, ShortVideos)
{
    struct Row {
        const char* name;
        VerticalsStatus status;
        std::optional<PassInfo> pass;
        State want;
        std::optional<QDateTime> endsAt;
    };
    // Two passes are open at T0 and one lies ahead. The open one for vert turns 100 extra seconds
    // into a door of kind later with a total of 120. The open one for yt has no bearing on this
    // sector, so the same 100 seconds give a door of kind now with 180.
    const PassInfo vertOpen{QStringLiteral("vert"), at(-10), at(110)};
    const PassInfo vertAhead{QStringLiteral("vert"), at(300), at(420)};
    const PassInfo ytPass{QStringLiteral("yt"), at(-10), at(110)};
    const std::vector<Row> rows{
        {"available", VerticalsStatus::available(80), {}, State::open(80), {}},
        {"active", VerticalsStatus::active(50, at(900)), {}, State::open(50), at(900)},
        {"exhausted", VerticalsStatus::exhausted(at(900)), {}, State::closed(), at(900)},
        {"exhausted, pass ahead", VerticalsStatus::exhausted(at(900)), vertAhead, State::pending(at(300)), at(900)},
        {"extra through the pass", VerticalsStatus::extra(100, at(900)), vertOpen,
         State::door(NVDoorKind::later, at(98), 120), at(900)},
        {"extra, pass for YouTube", VerticalsStatus::extra(100, at(900)), ytPass,
         State::door(NVDoorKind::now, at(98), 180), at(900)},
        {"paid", VerticalsStatus::paid(30, at(900)), {}, State::paid(at(28), 60), at(900)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NVGuardValues g = day();
        g.verticals = row.status;
        g.pass = row.pass;
        const NVSector s = NVSectorAdapter::nvSector(g, Key::vert, T0);
        EXPECT_EQ(s.state, row.want);
        EXPECT_EQ(s.dayEndsAt, row.endsAt);
        // The allowance is limits.verticals from day(), not the seconds left in the status.
        EXPECT_EQ(s.allowanceSeconds, 120);
        EXPECT_FALSE(s.adjustNote);
    }
}

TEST(NVSectorAdapterTest, AdjustmentNoteAndTheLimitThatComesBack)
{
    struct Row {
        const char* name;
        NVDayAdjust::Kind kind;
        qint64 seconds;
        double limit;
        std::optional<QDateTime> until;
        PlatformStatus status;
        std::optional<QString> note;
        std::optional<double> backTo;
    };
    const auto tighten = NVDayAdjust::Kind::tighten;
    const auto reward = NVDayAdjust::Kind::reward;
    // A cut of 600 from a limit of 600 is noted as 5 minutes, not 10, because the budget stops at
    // a floor. backTo holds the unadjusted 600 only if the reward ends before the day does: 100 is
    // before the reset at 3600, 4000 is after it, and a block until 5000 moves the day's end
    // behind 4000 again. A reward of 30 seconds is too short for a note and gives no limit to go
    // back to.
    const std::vector<Row> rows{
        {"tighten to the floor", tighten, 600, 600, {}, PlatformStatus::running(100), QStringLiteral("10 \u2212 5 today"), {}},
        {"reward under a minute", reward, 30, 600, at(100), PlatformStatus::running(100), {}, {}},
        {"reward ends before the day", reward, 300, 600, at(100), PlatformStatus::running(100),
         QStringLiteral("10 + 5 today"), 600},
        {"reward ends after the day", reward, 300, 600, at(4000), PlatformStatus::running(100),
         QStringLiteral("10 + 5 today"), {}},
        {"blocked past the end", reward, 300, 600, at(4000), PlatformStatus::blocked(at(5000)),
         QStringLiteral("10 + 5 today"), 600},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NVGuardValues g = day();
        g.limits.yt.daily = row.limit;
        // This has to come before todayLimits is worked out, because the lambda on the next line
        // reads the adjustment through the optional.
        g.dayAdjust = adjust(row.kind, row.seconds, row.until);
        g.todayLimits = g.limits.withBudget([&](double s) { return g.dayAdjust->budget(s); });
        g.yt = row.status;
        const NVSector s = NVSectorAdapter::nvSector(g, Key::yt, T0);
        EXPECT_EQ(s.adjustNote, row.note);
        EXPECT_EQ(s.backToSeconds, row.backTo);
    }
}

TEST(NVSectorAdapterTest, Hero)
{
    struct Row {
        const char* name;
        PlatformStatus yt, ig;
        Key want;
    };
    // A closed Instagram goes before a paid YouTube, and an open door goes before a site with only
    // 10 seconds left. Between two open sites the one with less time is chosen, and a tie goes to
    // YouTube.
    const std::vector<Row> rows{
        {"paid and pending", PlatformStatus::paid(100), PlatformStatus::blocked(at(900)), Key::ig},
        {"both open, Instagram lower", PlatformStatus::running(600), PlatformStatus::running(300), Key::ig},
        {"both open, equal", PlatformStatus::running(300), PlatformStatus::running(300), Key::yt},
        {"door before open", PlatformStatus::running(10), PlatformStatus::emergency(100), Key::ig},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NVGuardValues g = day();
        g.yt = row.yt;
        g.ig = row.ig;
        g.verticals = VerticalsStatus::exhausted(at(100)); // never the hero, even closed
        EXPECT_EQ(NVSectorAdapter::nvHeroSector(g, T0).key, row.want);
    }
    // Short videos can't be the hero but still have a sector in the full list.
    EXPECT_EQ(NVSectorAdapter::nvSectors(day(), T0).size(), 3);
}

TEST(NVSectorAdapterTest, RecordValues)
{
    // Seconds left are held at zero for an end already past, a negative count and a NaN. A pending
    // pass gives zero as well: its 600 seconds are the wait until it opens, not time that can be
    // used.
    NVSector s;
    s.state = State::paid(at(-5), 60);
    EXPECT_EQ(s.secondsLeft(T0), 0);
    s.state = State::open(-3);
    EXPECT_EQ(s.secondsLeft(T0), 0);
    s.state = State::open(std::nan(""));
    EXPECT_EQ(s.secondsLeft(T0), 0);
    s.state = State::pending(at(600));
    EXPECT_EQ(s.secondsLeft(T0), 0);
    EXPECT_EQ(s.tag(), NVTagState::pending(at(600)));

    // Raw names match by exact case. An unknown or empty one gives no value, so callers have to
    // handle that instead of getting the default key.
    EXPECT_EQ(NVSector::keyFromRaw(QStringLiteral("vert")), Key::vert);
    EXPECT_FALSE(NVSector::keyFromRaw(QStringLiteral("YT")));
    EXPECT_FALSE(NVSector::keyFromRaw(QString()));
    EXPECT_FALSE(doorKindFromRaw(QStringLiteral("Now")));

    // Records that differ in one field alone must compare unequal, or a change in just the note or
    // the deep focus flag would be missed by a comparison.
    NVSector a, b;
    b.deepFocus = true;
    EXPECT_NE(a, b);
    b = a;
    b.adjustNote = QStringLiteral("x");
    EXPECT_NE(a, b);
    EXPECT_NE(State::door(NVDoorKind::now, at(1), 60), State::door(NVDoorKind::later, at(1), 60));
    // No key was set on this record, so yt is the default.
    EXPECT_EQ(a.id(), u"yt");
}

} // namespace
} // namespace nv
