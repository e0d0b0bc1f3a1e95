/*
 * Compares two ways of working out the history figures: a follower that remembers the entries it
 * has seen, and a calculation from scratch that serves as the reference. Each change to the
 * history, the time, the zone, the limits or the day's adjustment must leave both with equal
 * results. The follower also reports how many day entries it had to read again, which shows that
 * it reuses its earlier work. The follower carries state from call to call, so the cases run in
 * sequence on one growing history.
 */
#include "core/protection/HistoryFigures.h"

#include "core/protection/DayKey.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <functional>

using namespace nv;

namespace {

// Must stay above kNow, which is built from it during static initialisation.
const QTimeZone kZone("Europe/Berlin");
const QDateTime kNow(QDate(2026, 3, 20), QTime(21, 15), kZone);

// Key of the day n days before kNow; back(0) is today. The subtraction is done on the calendar
// date, so a clock change cannot shift the key.
QString back(int n)
{
    return DayKey::of(kNow.date().addDays(-n));
}

// A day without a limit of its own is judged by the store's limits.
QJsonObject day(double yt, double ig)
{
    return QJsonObject{{QStringLiteral("yt"), yt},
                       {QStringLiteral("ig"), ig},
                       {QStringLiteral("vert"), 30},
                       {QStringLiteral("blocks"), QJsonObject{{QStringLiteral("youtube.com"), 2}}}};
}

// Twenty days up to yesterday: mostly on track, two days over.
QJsonObject twentyDays()
{
    QJsonObject history;
    // Use on ordinary days runs from 301 to 320 s, well under the 900 s limit used below, while
    // days 4 and 12 have 1200 s. The n in 300 + n makes the ordinary days differ from each other.
    for (int n = 20; n >= 1; --n)
        history.insert(back(n), day(n == 4 || n == 12 ? 1200 : 300 + n, 200));
    return history;
}

// The same text read from disk again: a new object, not the one kept.
QJsonObject reread(const QJsonObject& history)
{
    return QJsonDocument::fromJson(QJsonDocument(history).toJson(QJsonDocument::Compact)).object();
}

} // namespace

TEST(HistoryFiguresTest, FollowingTheHistoryGivesWhatAFreshLookGives)
{
    LimitSet limits;
    limits.yt.daily = 900;
    limits.ig.daily = 600;
    NVDayAdjust adjust;
    adjust.day = back(0);
    adjust.seconds = 300;

    // `now` and `adjust` have defaults, so a case names them only when it moves the clock or
    // brings an adjustment.
    struct Case {
        const char* name;
        std::function<void(QJsonObject&)> change;
        int daysRead; // entries the follower reads again
        QDateTime now = kNow;
        std::optional<NVDayAdjust> adjust = std::nullopt;
    };
    // Changes accumulate: the gap at day 25 is filled after day 20 was dropped, for example.
    // Removing entries or moving to the next day costs no reads, and neither does an unchanged
    // history; a new or changed entry costs one.
    const QList<Case> cases{
        {"today appended", [](QJsonObject& h) { h.insert(back(0), day(120, 60)); }, 1},
        {"today's use grows", [](QJsonObject& h) { h.insert(back(0), day(800, 60)); }, 1},
        {"today goes over", [](QJsonObject& h) { h.insert(back(0), day(1300, 60)); }, 1},
        {"an old day rewritten", [](QJsonObject& h) { h.insert(back(15), day(2000, 0)); }, 1},
        {"the oldest day dropped", [](QJsonObject& h) { h.remove(back(20)); }, 0},
        {"a day that is not an object", [](QJsonObject& h) { h.insert(back(3), QStringLiteral("x")); }, 1},
        {"a gap filled", [](QJsonObject& h) { h.insert(back(25), day(100, 100)); }, 1},
        {"nothing changed, read again", [](QJsonObject&) {}, 0},
        {"nothing changed, the next day", [](QJsonObject&) {}, 0, kNow.addDays(1)},
        {"the day's adjustment arrives", [](QJsonObject& h) { h.insert(back(0), day(500, 10)); }, 1, kNow, adjust},
        {"the history emptied", [](QJsonObject& h) { h = QJsonObject(); }, 0},
    };

    HistoryFigures follower;
    QJsonObject history = twentyDays();
    // First look, so that the cases below measure changes against a known history.
    follower.of(history, kNow, kZone, limits, std::nullopt);
    for (const Case& c : cases) {
        c.change(history);
        // Parsing the text again gives equal content in a separate object, so the follower has to
        // notice sameness by value and not by a shared object.
        history = reread(history);
        const HistoryFigures::Figures followed = follower.of(history, c.now, kZone, limits, c.adjust);
        EXPECT_EQ(followed, HistoryFigures::fromScratch(history, c.now, kZone, limits, c.adjust)) << c.name;
        EXPECT_EQ(follower.daysReadLast(), c.daysRead) << c.name;
    }

    // Back from empty, everything is new.
    history = twentyDays();
    EXPECT_EQ(follower.of(history, kNow, kZone, limits, std::nullopt),
              HistoryFigures::fromScratch(history, kNow, kZone, limits, std::nullopt));
    // Emptying the history also made the follower forget its entries, so all twenty are read
    // again.
    EXPECT_EQ(follower.daysReadLast(), 20);
}

TEST(HistoryFiguresTest, TheFiguresFollowEveryInputNotOnlyTheHistory)
{
    const QJsonObject history = twentyDays();
    LimitSet limits;
    limits.yt.daily = 900;
    limits.ig.daily = 600;
    HistoryFigures follower;
    const auto& first = follower.of(history, kNow, kZone, limits, std::nullopt);
    // Copied out before the next call, so the comparison does not depend on what that call does to
    // the object behind `first`.
    const int streak = first.usage.progress.streak;

    // Tighter limits make the same days over.
    limits.yt.daily = 200;
    // At a limit of 200 s the ordinary days of 301 to 320 s are over too, so the streak has to
    // change although no entry did.
    const auto& tighter = follower.of(history, kNow, kZone, limits, std::nullopt);
    EXPECT_EQ(tighter, HistoryFigures::fromScratch(history, kNow, kZone, limits, std::nullopt));
    EXPECT_NE(tighter.usage.progress.streak, streak);
    EXPECT_EQ(follower.daysReadLast(), 0) << "the entries themselves did not change";

    // Another zone moves the week.
    const QTimeZone tokyo("Asia/Tokyo");
    // 23:30 in Berlin on 20 March is 22:30 UTC, which is already 07:30 on 21 March in Tokyo. The
    // same moment therefore falls on different days in the two zones.
    const QDateTime late(QDate(2026, 3, 20), QTime(23, 30), kZone);
    EXPECT_EQ(follower.of(history, late, tokyo, limits, std::nullopt),
              HistoryFigures::fromScratch(history, late, tokyo, limits, std::nullopt));
}
