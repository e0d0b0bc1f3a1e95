/*
 * Checks that sleep and wake events become notices, sent in order on another thread and only while
 * a condition holds. Fake power events drive the notice object, and a recorder or the simulated
 * engine shows what was sent. Sending is asynchronous, so results are read after waitForDone().
 */
#include "core/protection/NVPowerNotice.h"

#include "core/account/EngineAccount.h"
#include "support/FakePowerEvents.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/AccountReplies.h"

#include <QMutex>
#include <QThread>

#include <gtest/gtest.h>

using nv::NVPowerNotice;
using Kind = nv::NVPowerNotice::Kind;

namespace {

// Filled on the sending thread, hence the lock. The sender captures `this`, so a Recorder must
// outlive the notice that uses it; the tests declare it first, and it is destroyed last.
struct Recorder {
    QMutex lock;
    QList<Kind> sent;
    QList<Qt::HANDLE> threads;

    NVPowerNotice::Send send()
    {
        return [this](Kind k) {
            QThread::msleep(k == Kind::sleep ? 30 : 0); // a slow first notice must still go first
            QMutexLocker l(&lock);
            sent << k;
            threads << QThread::currentThreadId();
        };
    }
};

} // namespace

TEST(NVPowerNoticeTest, SendsNothingUntilStartedAndOnlyWhileAllowed)
{
    nv::test::FakePowerEvents events;
    Recorder r;
    NVPowerNotice notice(r.send());
    events.sleep(); // nothing observed yet
    bool linked = false;
    notice.start([&] { return linked; }, events);
    events.sleep();
    // Lets the first event settle before `linked` changes, or it could be judged by the new value.
    notice.waitForDone();
    EXPECT_TRUE(r.sent.isEmpty()) << "not linked";

    // The condition holds a reference to this variable, so the change takes effect without another
    // start().
    linked = true;
    events.sleep();
    events.wake();
    events.sleep();
    notice.waitForDone();
    EXPECT_EQ(r.sent, (QList<Kind>{Kind::sleep, Kind::wake, Kind::sleep}));
    EXPECT_NE(r.threads[0], QThread::currentThreadId());
    // Both sleep notices ran on the same thread, which fits one worker keeping the order.
    EXPECT_EQ(r.threads[0], r.threads[2]);
}

TEST(NVPowerNoticeTest, ASecondStartReplacesTheConditionWithoutDoublingTheNotices)
{
    nv::test::FakePowerEvents events;
    Recorder r;
    NVPowerNotice notice(r.send());
    notice.start([] { return false; }, events);
    notice.start([] { return true; }, events);
    events.wake();
    notice.waitForDone();
    // The first condition would have blocked the notice, and two subscriptions would have sent it
    // twice.
    EXPECT_EQ(r.sent, QList<Kind>{Kind::wake});
}

TEST(NVPowerNoticeTest, TheEngineSenderAsksTheAccountOperationInOrder)
{
    nv::test::SimEngine engine;
    nv::sim::installAccountReplies(engine.sim());
    nv::test::FakePowerEvents events;
    NVPowerNotice notice; // the engine sender
    notice.start([] { return true; }, events);
    events.sleep();
    events.wake();
    notice.waitForDone();
    const auto requests = engine->requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].action, "account");
    EXPECT_EQ(requests[0].op, "sleep");
    EXPECT_EQ(requests[1].op, "wake");

    using nv::Engine::powerNoticeSent;
    EXPECT_FALSE(powerNoticeSent(nv::Engine::accountAction("sleep", {}, 4, false))) << "the device is not linked";
    // "yes" counts as true for `sent`, but `ok` must hold too, and a missing `sent` means nothing
    // was sent.
    EXPECT_TRUE(powerNoticeSent({200, {{"ok", true}, {"sent", "yes"}}}));
    EXPECT_FALSE(powerNoticeSent({200, {{"ok", false}, {"sent", true}}}));
    EXPECT_FALSE(powerNoticeSent({200, {{"ok", true}}}));
}
