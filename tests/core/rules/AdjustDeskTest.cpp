#include "core/rules/AdjustDesk.h"
#include "support/Patience.h"

#include "RulesSim.h"
#include "core/account/AccountError.h"

#include <QSemaphore>

#include <gtest/gtest.h>

using namespace nv;

namespace {

constexpr qint64 kNow = 1'767'268'800; // 2026-01-01 12:00 UTC

struct Desk {
    // The backend comes in by value and is completed before the desk is built, so a test can
    // replace read or send and still get the recorded announcements and the fixed clock. The hook
    // holds this, so a Desk must stay where it was built.
    explicit Desk(AdjustDesk::Backend b = AdjustDesk::liveBackend())
        : desk([&] {
            b.announce = [this](const QString& t) { spoken << t; };
            b.now = [] { return QDateTime::fromSecsSinceEpoch(kNow, Qt::UTC); };
            return b;
        }())
    {
    }
    bool idle() const
    {
        // busy() alone would miss a read that is still under way, so both conditions have to hold.
        return nv::test::waitUntil([this] { return !desk.busy() && desk.load() != AdjustDesk::Load::loading; }, 10000);
    }
    // Declared before desk: the announce hook writes here, so the list has to be built first and
    // destroyed last.
    QStringList spoken;
    AdjustDesk desk;
};

void link(test::RulesSim& sim, bool linked)
{
    sim.world.setAccount(QJsonObject{{"linked", linked}, {"device_id", "M1"}, {"updated_at", double(kNow)}});
    sim.state->refresh();
}

} // namespace

TEST(AdjustDeskTest, TurnsOnAtOnceAndATurnOffIsAskedThenWaitsForTheEnginesDay)
{
    test::RulesSim sim;
    sim.features.setNow([] { return kNow; });
    // 259,200 seconds: the status then says "in 3 days" and offAt lands exactly that far after
    // kNow.
    sim.features.setTurnOffDelay(3 * 86400);
    link(sim, true);
    ASSERT_TRUE(sim.state->account().linked);
    Desk d;

    d.desk.refresh(*sim.state);
    // Asked while the first read is still out, this must not send a second one.
    d.desk.refresh(*sim.state);
    ASSERT_TRUE(d.idle());
    EXPECT_EQ(sim.sent("account", "adjustments").size(), 1) << "one read at a time";
    ASSERT_EQ(d.desk.load(), AdjustDesk::Load::loaded);
    EXPECT_FALSE(d.desk.sw()->enabled);

    d.desk.toggle(true, *sim.state);
    ASSERT_TRUE(d.idle());
    EXPECT_EQ(sim.sent("account", "adjustments").last().items.value("on"), "1");
    EXPECT_EQ(d.desk.status(), AdjustDesk::kOn);
    EXPECT_TRUE(sim.features.adjust().enabled);

    // Off asks first and sends nothing.
    const qsizetype before = sim.sent("account", "adjustments").size();
    d.desk.toggle(false, *sim.state);
    EXPECT_TRUE(d.desk.asking());
    EXPECT_FALSE(d.desk.status());
    EXPECT_EQ(sim.sent("account", "adjustments").size(), before);

    d.desk.setAsking(false);
    // set() goes straight to the engine, where toggle(false) would only have raised the question
    // again.
    d.desk.set(false, *sim.state);
    ASSERT_TRUE(d.idle());
    ASSERT_TRUE(d.desk.sw()->waiting());
    EXPECT_TRUE(d.desk.status()->contains("(in 3 days)")) << d.desk.status()->toStdString();
    EXPECT_EQ(sim.features.adjust().offAt, kNow + 3 * 86400);

    // Moving a waiting switch off again only says when; on again sends nothing either.
    d.spoken.clear();
    d.desk.toggle(false, *sim.state);
    d.desk.toggle(true, *sim.state);
    // The one extra request is the turn-off that set(false) sent; neither toggle adds another.
    EXPECT_EQ(sim.sent("account", "adjustments").size(), before + 1);
    EXPECT_EQ(d.spoken, QStringList{*d.desk.status()});
    EXPECT_FALSE(d.desk.asking());

    // "Keep it on" cancels the waiting turn-off.
    d.desk.set(true, *sim.state);
    ASSERT_TRUE(d.idle());
    EXPECT_EQ(d.desk.status(), AdjustDesk::kStaysOn);
    EXPECT_FALSE(d.desk.sw()->waiting());
}

TEST(AdjustDeskTest, ASignOutDropsTheAnswerStillOnItsWay)
{
    test::RulesSim sim;
    link(sim, true);
    // Starts with no permits, so the send blocks until the test releases it. The lambda holds its
    // own share, which keeps the semaphore alive for as long as a worker may be waiting on it.
    auto gate = std::make_shared<QSemaphore>(0);
    auto b = AdjustDesk::liveBackend();
    b.read = [](double) { return AccountResult<NVAdjustSwitch>(NVAdjustSwitch{true, {}, false}); };
    b.send = [gate](bool on, double) {
        gate->acquire();
        return AccountResult<NVAdjustAnswer>(NVAdjustAnswer{NVAdjustSwitch{on, {}, false}, {}});
    };
    Desk d(b);
    d.desk.refresh(*sim.state);
    ASSERT_TRUE(d.idle());
    d.desk.set(false, *sim.state);
    ASSERT_TRUE(d.desk.busy());

    link(sim, false);
    d.desk.refresh(*sim.state);
    EXPECT_FALSE(d.desk.busy());
    EXPECT_FALSE(d.desk.sw());
    EXPECT_EQ(d.desk.load(), AdjustDesk::Load::idle);
    // Has to happen before the test ends: the sim's destructor waits for the background pool, and
    // a send still blocked there would hold it up for good.
    gate->release();
    // Turns the event loop so that the late answer can arrive. Without this the checks below would
    // pass before there was anything to ignore.
    QTest::qWait(100);
    EXPECT_FALSE(d.desk.sw()) << "the late answer changes nothing";
    EXPECT_FALSE(d.desk.status());
}

TEST(AdjustDeskTest, FailuresKeepTheLastSwitch)
{
    test::RulesSim sim;
    link(sim, true);
    // Empty means the read succeeds, otherwise it fails with this code. It is changed only after
    // idle(), when no read is running that could see it half written.
    auto code = std::make_shared<QString>();
    auto b = AdjustDesk::liveBackend();
    b.read = [code](double) {
        if (code->isEmpty())
            return AccountResult<NVAdjustSwitch>(NVAdjustSwitch{true, {}, false});
        return AccountResult<NVAdjustSwitch>(err(AccountError::make(*code)));
    };
    b.send = [](bool, double) { return AccountResult<NVAdjustAnswer>(err(AccountError::make("unexpected"))); };
    Desk d(b);
    d.desk.refresh(*sim.state);
    ASSERT_TRUE(d.idle());

    // The three failures follow one another with no good read in between, so the switch read at
    // the start has to outlive them all. The first two codes lead to needsEngine, the unreachable
    // engine to failed.
    for (const auto& [c, load] : {std::pair{"unknown_operation", AdjustDesk::Load::needsEngine},
                                  std::pair{"engine_outdated", AdjustDesk::Load::needsEngine},
                                  std::pair{"engine_unreachable", AdjustDesk::Load::failed}}) {
        *code = c;
        d.desk.refresh(*sim.state);
        ASSERT_TRUE(d.idle());
        EXPECT_EQ(d.desk.load(), load) << c;
        EXPECT_TRUE(d.desk.sw() && d.desk.sw()->enabled) << c;
    }
    d.desk.set(false, *sim.state);
    ASSERT_TRUE(d.idle());
    EXPECT_EQ(d.desk.status(), AdjustDesk::kFailed);
    // The turn-off was refused, so the switch must still read as on.
    EXPECT_TRUE(d.desk.sw()->enabled);
}
