/*
 * Drives a WeeklyReportDesk and a SupportDesk together against a simulated engine and checks load
 * state, setting, sending time and toasts. A refresh loads the setting and has the support desk
 * fetch the legal view, whose schedule comes back to the weekly desk through took. The switch
 * moves before the engine has answered, and the answer then confirms it or puts it back. Answers
 * arrive later, so the tests wait with settled() or answered() before they look at the outcome.
 * The running engine's version is shared by the whole process and has to be reset around tests
 * that depend on it.
 */
#include "DeskTesting.h"
#include "core/accountdesks/SupportDesk.h"
#include "core/accountdesks/WeeklyReportDesk.h"
#include "core/engine/RunningEngine.h"
#include "support/Patience.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace nv;
using test::DeskSim;

namespace {

const QString kWeeklyAccount = QStringLiteral("account");
const QString kWeekly = QStringLiteral("weekly-email");

// The desk and a support desk of the test's own, wired to each other.
struct Desks {
    // Both backends are made before weekly exists, so their lambdas capture this and reach the
    // other desk only when called. A copied or moved Desks would leave them pointing at the old
    // one.
    Desks()
        : support(supportBackend())
        , weekly(weeklyBackend())
    {
        // With no running version set, the desks go by the installed one, such as the 34 in
        // DeskSim sim(34).
        RunningEngine::shared().setVersion(std::nullopt);
    }
    SupportDesk::Backend supportBackend()
    {
        SupportDesk::Backend b;
        b.took = [this](const std::optional<NVWeeklySchedule>& s) { weekly.took(s); };
        return b;
    }
    WeeklyReportDesk::Backend weeklyBackend()
    {
        WeeklyReportDesk::Backend b;
        b.refreshLegal = [this] { support.refreshLegal(nullptr); };
        b.toasts = &toasts.center;
        return b;
    }
    // False if the desks are still busy when the time runs out. Idle and failed loads count as
    // settled too, so a test has to check the outcome itself.
    bool settled() const
    {
        return nv::test::waitUntil([this] { return weekly.load().kind != WeeklyReportDesk::Load::Kind::loading && !weekly.saving()
                                                   && !support.fetchingLegal(); },
                               5000);
    }

    // Declared before the desks: weekly's backend holds a pointer to toasts.center, so toasts must
    // be destroyed after weekly.
    test::Toasts toasts;
    SupportDesk support;
    WeeklyReportDesk weekly;
};

} // namespace

TEST(WeeklyReportDeskTest, LoadsTakesTheScheduleAndSwitchesWithAToast)
{
    DeskSim sim;
    sim.features.setWeeklyEmail({{"enabled", false}, {"has_email", true}, {"send_weekday", 1}, {"send_hour", 9}});
    Desks d;
    d.weekly.refresh(test::linkedState());
    EXPECT_EQ(d.weekly.load(), WeeklyReportDesk::Load::loading());
    d.weekly.refresh(test::linkedState()); // a load is on its way: nothing new is sent
    ASSERT_TRUE(d.settled());
    EXPECT_EQ(sim.asked(kWeeklyAccount, kWeekly), 1);
    EXPECT_EQ(sim.asked(kWeeklyAccount, "legal"), 1);
    EXPECT_EQ(d.weekly.load(), WeeklyReportDesk::Load::loaded());
    EXPECT_EQ(d.weekly.email(), (NVWeeklyEmail{false, true, 1, 9, std::nullopt}));
    // The schedule is the legal view's and stands apart from the setting: its first field is true
    // while the setting is off.
    EXPECT_EQ(d.weekly.schedule(), (NVWeeklySchedule{true, 1, 9, std::nullopt}));
    EXPECT_TRUE(d.weekly.available());
    // Weekday 1 is Monday, and the hour 9 is padded to two digits.
    EXPECT_EQ(d.weekly.sendsAt(), "Monday 09:00");

    // The switch moves at once, and the engine's answer confirms it.
    d.weekly.set(true, test::linkedState());
    EXPECT_TRUE(d.weekly.email()->enabled);
    EXPECT_TRUE(d.weekly.saving());
    d.weekly.set(false, test::linkedState()); // one change at a time
    ASSERT_TRUE(d.settled());
    // The load was the first request and set(true) the second. The set(false) made while saving
    // sent nothing, so the engine still holds true.
    EXPECT_EQ(sim.asked(kWeeklyAccount, kWeekly), 2);
    EXPECT_TRUE(sim.features.weeklyEmail().value("enabled").toBool());
    EXPECT_EQ(d.toasts.last(), "check|Weekly report on.|It arrives every Monday 09:00 at a•••@example.com.");

    // A refusal puts the switch back and says why.
    sim.features.refuseWeeklyEmailChanges("busy", "The server is busy. Try again soon.");
    QSignalSpy spy(&d.weekly, &WeeklyReportDesk::changed);
    d.weekly.set(false, test::linkedState());
    EXPECT_FALSE(d.weekly.email()->enabled);
    ASSERT_TRUE(d.settled());
    EXPECT_TRUE(d.weekly.email()->enabled);
    EXPECT_EQ(d.toasts.last(), "warning|Nothing changed.|The server is busy. Try again soon.");
    // At least one signal for the switch moving and one for it going back; more are allowed.
    EXPECT_GE(spy.count(), 2);

    // An empty refusal lets changes through again.
    sim.features.refuseWeeklyEmailChanges({});
    d.weekly.set(false, test::linkedState());
    ASSERT_TRUE(d.settled());
    EXPECT_FALSE(d.weekly.email()->enabled);
    EXPECT_EQ(d.toasts.last(), "check|Weekly report off.|No more weekly emails.");
}

TEST(WeeklyReportDeskTest, AnAnswerWithoutTheSendingTimeKeepsTheKnownOne)
{
    DeskSim sim;
    sim.desks.setLegal({}); // no schedule from the legal view
    sim.features.setWeeklyEmail({{"enabled", false}, {"send_weekday", 5}, {"send_hour", 18}});
    Desks d;
    d.weekly.refresh(test::linkedState());
    ASSERT_TRUE(d.settled());
    // From here the engine's answer has no weekday or hour, so the 5 and 18 expected below can
    // only come from the earlier load.
    sim.features.setWeeklyEmail({{"enabled", false}});
    d.weekly.set(true, test::linkedState(std::nullopt));
    ASSERT_TRUE(d.settled());
    EXPECT_EQ(d.weekly.email(), (NVWeeklyEmail{true, std::nullopt, 5, 18, std::nullopt}));
    EXPECT_EQ(d.toasts.last(), "check|Weekly report on.|It arrives every Friday 18:00 at your email.");

    // Nothing known of the time, no address: the plainest wording.
    Desks fresh;
    // A new desk remembers nothing, and the engine still leaves out the sending time.
    fresh.weekly.refresh(test::linkedState());
    ASSERT_TRUE(fresh.settled());
    fresh.weekly.set(true, test::linkedState(std::nullopt));
    ASSERT_TRUE(fresh.settled());
    EXPECT_EQ(fresh.toasts.last(), "check|Weekly report on.|It arrives once a week at your email.");
}

TEST(WeeklyReportDeskTest, AnEngineBelow35IsToldToUpdateWithoutAsking)
{
    DeskSim sim(34);
    Desks d;
    d.weekly.refresh(test::linkedState());
    // Checked without waiting: the version alone decides, so the load fails inside refresh.
    EXPECT_EQ(d.weekly.load(), WeeklyReportDesk::Load::failed("After an engine update"));
    EXPECT_FALSE(d.weekly.available());
    d.weekly.set(true, test::linkedState());
    EXPECT_FALSE(d.weekly.saving());
    // Gives a request sent by mistake the time to reach the engine before the count.
    QTest::qWait(100);
    EXPECT_EQ(sim.engine->requests().size(), 0); // the legal view needs 36, the setting 35
}

TEST(WeeklyReportDeskTest, AnswersThatArriveAfterSignOutAreDropped)
{
    DeskSim sim;
    sim.features.setWeeklyEmail({{"enabled", true}, {"send_weekday", 2}, {"send_hour", 7}});
    Desks d;

    // A load on its way when the person signs out.
    d.weekly.refresh(test::linkedState());
    d.weekly.refresh(test::signedOutState());
    EXPECT_EQ(d.weekly.load(), WeeklyReportDesk::Load::idle());
    // Waits until the engine has really answered; otherwise idle would only show that nothing had
    // arrived yet.
    ASSERT_TRUE(sim.answered(kWeeklyAccount, kWeekly));
    EXPECT_EQ(d.weekly.load(), WeeklyReportDesk::Load::idle());
    EXPECT_FALSE(d.weekly.email());

    // A change on its way when the person signs out: no setting, no toast.
    d.weekly.refresh(test::linkedState());
    ASSERT_TRUE(d.settled());
    ASSERT_TRUE(d.weekly.email());
    d.weekly.set(false, test::linkedState());
    d.weekly.refresh(test::signedOutState());
    // The third request is the change: the dropped load and the second load came before it.
    ASSERT_TRUE(sim.answered(kWeeklyAccount, kWeekly, 3));
    ASSERT_TRUE(d.settled());
    EXPECT_FALSE(d.weekly.email());
    EXPECT_EQ(d.toasts.last(), QString());
}

// took compares the new schedule with the one it holds. Nothing after nothing and Friday after the
// same Friday stay silent, while nothing to Friday and Friday to nothing signal once each, so the
// count goes 0, 1, 2.
TEST(WeeklyReportDeskTest, TheScheduleIsTakenOnlyWhenItChanges)
{
    WeeklyReportDesk::Backend b;
    b.refreshLegal = [] {};
    b.installedVersion = [] { return qint64(45); };
    WeeklyReportDesk desk(b);
    QSignalSpy spy(&desk, &WeeklyReportDesk::changed);
    desk.took(std::nullopt);
    EXPECT_EQ(spy.count(), 0);
    const NVWeeklySchedule friday{true, 5, 18, std::nullopt};
    desk.took(friday);
    desk.took(friday);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(desk.sendsAt(), "Friday 18:00");
    desk.took(std::nullopt);
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(desk.sendsAt(), std::nullopt);
}

TEST(WeeklyReportDeskTest, TheLegalViewIsAskedFromVersion36OneAtATime)
{
    DeskSim sim;
    RunningEngine::shared().setVersion(std::nullopt);
    int skipped = 0;
    std::optional<QJsonObject> view;
    SupportDesk::Backend b;
    b.installedVersion = [] { return qint64(35); };
    b.took = [](const std::optional<NVWeeklySchedule>&) {};
    SupportDesk support(b);
    // Version 35 is below the 36 needed, so the callback runs at once with no view and skipped
    // becomes 1.
    support.refreshLegal([&](const std::optional<QJsonObject>& v) { skipped += !v; });
    EXPECT_EQ(skipped, 1);

    // The running engine's version counts before the installed one.
    RunningEngine::shared().setVersion(36);
    support.refreshLegal([&](const std::optional<QJsonObject>& v) { view = v; });
    // The first fetch is still on its way, so this call gets nothing at once: skipped becomes 2
    // and the engine sees one request.
    support.refreshLegal([&](const std::optional<QJsonObject>& v) { skipped += !v; });
    EXPECT_EQ(skipped, 2);
    ASSERT_TRUE(nv::test::waitUntil([&] { return view.has_value(); }, 5000));
    EXPECT_TRUE(view->contains("weekly_email"));
    EXPECT_EQ(sim.asked(kWeeklyAccount, "legal"), 1);
    // Later tests in this process would otherwise run as if engine 36 were up.
    RunningEngine::shared().setVersion(std::nullopt);
}
