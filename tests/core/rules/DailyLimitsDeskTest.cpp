/*
 * Tests how daily limits are picked, sent and reported for YouTube, Instagram or both together. A
 * pick stays in the desk until apply() or applyBoth() sends it; the reply then becomes a status
 * line and the desk refreshes the state it was given. Lower limits take effect at once, while
 * raises wait as a pending value beside the one in force. The state holds limits in seconds,
 * whereas picks and texts use minutes.
 */
#include "core/rules/DailyLimitsDesk.h"
#include "support/Patience.h"

#include "RulesSim.h"
#include "core/engine/EngineLimits.h"

#include <QSemaphore>

#include <gtest/gtest.h>

using namespace nv;

namespace {

struct LimitsDesk {
    explicit LimitsDesk(test::RulesSim& sim, DailyLimitsDesk::Backend b = DailyLimitsDesk::liveBackend())
        : desk([&] {
            // Points at the sim's preferences, so two desks made from one sim share what is
            // stored.
            b.prefs = &sim.prefs;
            b.announce = [this](const QString& t) { spoken << t; };
            return b;
        }())
    {
    }
    bool settled() const
    {
        return nv::test::waitUntil([this] { return !desk.busy(); }, 10000);
    }
    // Stands before desk because the announce hook writes to it: built first, destroyed last.
    QStringList spoken;
    DailyLimitsDesk desk;
};

} // namespace

TEST(DailyLimitsDeskTest, ALoweringAppliesAtOnceAndARaiseWaitsForTheEnginesDay)
{
    test::RulesSim sim;
    GuardState& state = *sim.state;
    state.refresh();
    ASSERT_EQ(DailyLimitsDesk::minutes(state.limits().yt.daily), 15);
    LimitsDesk d(sim);

    // The last argument is the limit now in force, against which the pick is measured.
    d.desk.choose("yt", 10, 15);
    d.desk.apply("yt", state);
    EXPECT_TRUE(d.desk.busy());
    ASSERT_TRUE(d.settled());
    EXPECT_EQ(d.desk.status().value("yt"), "YouTube is now 10 min a day on all your devices.");
    EXPECT_EQ(d.spoken, QStringList{d.desk.status().value("yt")});
    // A pick that went through is cleared; it would otherwise still look like an unsent change.
    EXPECT_FALSE(d.desk.choice().contains("yt"));
    // 600 seconds is the 10 minutes just applied. The test does not refresh here, so the desk must
    // have done it.
    EXPECT_EQ(state.limits().yt.daily, 600) << "the store read the engine's new limit";
    EXPECT_EQ(sim.sent("limit").last().items.value("min"), "10");

    // A raise needs room above: bring Instagram down to 5 first.
    ASSERT_TRUE(Engine::setAppLimit(5, "ig").ok());
    // The limit was set past the desk, so the state has to be read again before 5 can count as the
    // current value.
    state.refresh();
    d.desk.choose("ig", 15, 5);
    d.desk.apply("ig", state);
    ASSERT_TRUE(d.settled());
    const QString line = d.desk.status().value("ig");
    EXPECT_TRUE(line.startsWith("Instagram goes up to 15 min on ")) << line.toStdString();
    // The engine's random 3 to 4 days.
    EXPECT_TRUE(line.endsWith("(in 3 days). Until then it stays at 5 min.")
                || line.endsWith("(in 4 days). Until then it stays at 5 min."))
        << line.toStdString();
    // The raise is only noted as pending; 5 minutes stay in force until its day comes.
    EXPECT_EQ(DailyLimitsDesk::minutes(state.limits().ig.daily), 5);
    ASSERT_TRUE(state.limits().ig.pendingDaily);

    // Keeping the waiting raise sends the site alone and leaves 5 in force.
    d.desk.keepRaise("ig", state);
    ASSERT_TRUE(d.settled());
    const auto cancel = sim.sent("limit", "cancel");
    ASSERT_EQ(cancel.size(), 1);
    EXPECT_EQ(cancel[0].items, (QMap<QString, QString>{{"fmt", "json"}, {"op", "cancel"}, {"sector", "ig"}}));
    EXPECT_EQ(d.desk.status().value("ig"), "Instagram stays at 5 min a day.");
    EXPECT_FALSE(state.limits().ig.pendingDaily);
}

TEST(DailyLimitsDeskTest, PicksStatusLinesAndTheSeparateSwitch)
{
    test::RulesSim sim;
    LimitsDesk d(sim);
    d.desk.choose("yt", 5, 10);
    // Picks are kept by key, so "both" and "yt" stand side by side without replacing each other.
    d.desk.choose("both", 15, 10);
    EXPECT_EQ(d.desk.choice(), (QMap<QString, qint64>{{"both", 15}, {"yt", 5}}));
    d.desk.choose("yt", 10, 10);
    EXPECT_FALSE(d.desk.choice().contains("yt")) << "picking the current value withdraws the pick";

    // Nothing picked, nothing sent.
    d.desk.apply("ig", *sim.state);
    EXPECT_FALSE(d.desk.busy());

    // Changing the switch drops the picks made under the old layout and writes the choice to the
    // preferences, where the second desk finds it.
    d.desk.setDifferent(true);
    EXPECT_TRUE(d.desk.choice().isEmpty());
    EXPECT_EQ(sim.prefs.boolValue(DailyLimitsDesk::kPrefDifferent), true);
    LimitsDesk again(sim);
    EXPECT_TRUE(again.desk.different()) << "the switch survives a new desk";
    EXPECT_TRUE(sim.sent("limit").isEmpty());
}

TEST(DailyLimitsDeskTest, OneRowStandsForBothOnlyWhenTheirLimitsAndRaisesMatch)
{
    test::RulesSim sim;
    LimitsDesk d(sim);
    // Only whether two moments differ matters here, so small counts of seconds will do.
    const auto at = [](qint64 s) { return QDateTime::fromSecsSinceEpoch(s, Qt::UTC); };
    struct Case {
        const char* what;
        // In order: the limit in seconds, the pending limit in seconds and the moment it takes
        // effect. 600 and 630 match because whole minutes are compared, and 630 seconds is 10 full
        // minutes. Pending raises are compared by value and not by day: 900 on two different days
        // match, while 900 and 840 (15 and 14 minutes) do not.
        LimitSet::App yt;
        LimitSet::App ig;
        bool together;
    } cases[] = {
        {"same minutes, nothing waits", {600, {}, {}}, {630, {}, {}}, true},
        {"different minutes", {600, {}, {}}, {900, {}, {}}, false},
        {"only one waits", {600, 900.0, at(1)}, {600, {}, {}}, false},
        {"both wait for 15 on different days", {600, 900.0, at(1)}, {600, 900.0, at(99999)}, true},
        {"both wait for different minutes", {600, 900.0, at(1)}, {600, 840.0, at(1)}, false},
    };
    for (const Case& c : cases) {
        LimitSet limits;
        limits.yt = c.yt;
        limits.ig = c.ig;
        EXPECT_EQ(d.desk.together(limits), c.together) << c.what;
    }
    d.desk.setDifferent(true);
    // Two empty limits are equal, so only the switch can be keeping the rows apart.
    EXPECT_FALSE(d.desk.together(LimitSet{}));
}

TEST(DailyLimitsDeskTest, BothSitesGoOutInTurnAndAnyFailureIsTheWholeLine)
{
    test::RulesSim sim;
    GuardState& state = *sim.state;
    state.refresh();
    auto b = DailyLimitsDesk::liveBackend();
    // Instagram's command is refused; YouTube's goes through.
    b.send = [](const QString& op, const QString& site, qint64 minutes) {
        if (site == u"ig")
            return ControlReply{200, {{"ok", true}}};
        return DailyLimitsDesk::liveBackend().send(op, site, minutes);
    };
    LimitsDesk d(sim, b);
    d.desk.choose("both", 10, 15);
    d.desk.applyBoth(state);
    d.desk.applyBoth(state);
    ASSERT_TRUE(d.settled());
    // YouTube's half did go through, yet the line speaks only of failure. The refreshed state is
    // what shows the 10 minutes that were kept.
    EXPECT_EQ(d.desk.status().value("both"), DailyLimitsDesk::kFailed);
    EXPECT_EQ(sim.sent("limit").size(), 1) << "one pair at a time; the refused one never reached the stand-in";
    EXPECT_EQ(state.limits().yt.daily, 600) << "the refresh shows what the engine did keep";

    LimitsDesk live(sim);
    // YouTube is at 10 after the half that worked. Putting both back to 15 makes 5 a lowering for
    // each, so it applies at once and both sentences say "now".
    ASSERT_TRUE(Engine::setAppLimit(15, "yt").ok());
    ASSERT_TRUE(Engine::setAppLimit(15, "ig").ok());
    state.refresh();
    live.desk.choose("both", 5, 15);
    live.desk.applyBoth(state);
    ASSERT_TRUE(live.settled());
    EXPECT_EQ(live.desk.status().value("both"),
              "YouTube is now 5 min a day on all your devices. Instagram is now 5 min a day on all your devices.");
    QStringList order;
    for (const auto& r : sim.sent("limit", "set"))
        order << r.items.value("sector");
    // The direct calls above were recorded as well, so only the last two requests belong to this
    // pair.
    EXPECT_EQ(order.mid(order.size() - 2), (QStringList{"yt", "ig"}));
}

TEST(DailyLimitsDeskTest, ATapWhileBusyIsIgnored)
{
    test::RulesSim sim;
    auto gate = std::make_shared<QSemaphore>(0);
    auto b = DailyLimitsDesk::liveBackend();
    b.send = [gate](const QString&, const QString&, qint64) {
        gate->acquire();
        return ControlReply{};
    };
    LimitsDesk d(sim, b);
    d.desk.choose("yt", 5, 15);
    d.desk.choose("ig", 10, 15);
    d.desk.apply("yt", *sim.state);
    // The desk is busy with YouTube, so this and the next call must neither be sent nor queued for
    // later.
    d.desk.apply("ig", *sim.state);
    d.desk.keepRaise("ig", *sim.state);
    // Three permits, one for each call made. Had the ignored taps been queued, they would run
    // through and show up in the status instead of leaving the test hanging.
    gate->release(3);
    ASSERT_TRUE(d.settled());
    // Leaves time for a reply that should not exist to arrive before the rows are counted.
    QTest::qWait(50);
    EXPECT_EQ(d.desk.status().keys(), QStringList{"yt"});
    EXPECT_EQ(d.desk.status().value("yt"), DailyLimitsDesk::kFailed) << "no answer is a failure";
    EXPECT_EQ(d.desk.choice().value("ig"), 10) << "the other row's pick survives";
}
