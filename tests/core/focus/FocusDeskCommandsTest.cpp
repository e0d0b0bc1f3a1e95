// Deep Focus commands against the engine stand-in: a session confirmed with
// an app allow list, started, read back, broken by a paid break and left
// slowly; the wait line and its fresh read; the sites kept open.
#include "core/engine/NVNamespace.h"
#include "core/focus/DeepAppAllow.h"
#include "core/focus/DeepExitModel.h"
#include "core/focus/FocusDesk.h"
#include "core/focus/FocusEngine.h"
#include "core/focus/V3SpendFlow.h"
#include "FocusSim.h"
#include "support/Patience.h"

#include <QJsonArray>
#include <QSemaphore>

#include <map>
#include <memory>

#include <gtest/gtest.h>

using namespace nv;

TEST(FocusDeskCommandsTest, ASessionFromConfirmToPaidBreakAndSlowExit)
{
    test::FocusSim s;
    ASSERT_TRUE(s.reload());

    // Confirmed with an allow list that asks for too much: the stored list is capped.
    QStringList apps{"us.zoom.Zoom", "org.gnome.Calls", NVNamespace::bundleId};
    for (int i = 1; i <= 11; ++i)
        apps.append(QStringLiteral("org.example.App%1").arg(i));
    test::Answered started;
    s.desk->startDeep(90, apps, started.done());
    EXPECT_EQ(s.desk->deepWait(), NVWaitStep::deepStart);
    ASSERT_TRUE(started.wait());
    ASSERT_TRUE(started.reply->ok);
    EXPECT_FALSE(s.desk->deepWait());
    EXPECT_FALSE(s.desk->deepRetry());
    const QJsonArray stored = *Prefs::shared().list(FocusDesk::kAppAllowKey);
    EXPECT_EQ(stored.size(), 11);
    EXPECT_EQ(stored.first().toString(), "us.zoom.Zoom");
    EXPECT_EQ(s.sent("deep", "start"), 1);

    // Read back.
    ASSERT_TRUE(nv::test::waitUntil([&] { return !s.desk->reloading(); }, 5000));
    ASSERT_TRUE(s.reload(true, true));
    ASSERT_TRUE(s.desk->deep().active);
    ASSERT_TRUE(s.desk->deep().session);
    const V3DeepSession session = *s.desk->deep().session;
    EXPECT_EQ(s.desk->deep().engineId, session.id);
    ASSERT_TRUE(session.startedAt && session.endsAt);
    EXPECT_EQ(session.startedAt->secsTo(*session.endsAt), 90 * 60);

    // Past the cancel window, the exit panel offers a paid break; the slow
    // exit only where no break can be paid (mode "auto"), or always ("on").
    s.clock.advance(180);
    DeepExitModel::Input in;
    in.session = session;
    in.pricing = s.desk->pricing();
    in.now = s.clock.now();
    in.wallet = s.desk->limits()->wallet();
    const DeepExitModel exit(in);
    ASSERT_TRUE(std::holds_alternative<DeepExitModel::EndNow>(exit.primary));
    EXPECT_FALSE(exit.slow);
    in.session.slowMode = QStringLiteral("on");
    const DeepExitModel always(in);
    ASSERT_TRUE(always.slow);
    EXPECT_EQ(always.slow->reasonCode, "no_payment_rail_on_device");
    EXPECT_FALSE(always.slow->reason);

    // The paid break through the spend flow, from the wallet.
    double uptime = 1000;
    V3SpendFlow::Backend backend = V3SpendFlow::Backend::live();
    backend.uptime = [&] { return uptime; };
    V3SpendFlow flow(V3SpendFlow::Kind::deepBreak(session.id, *session.endsAt), backend);
    flow.start(*s.desk);
    ASSERT_TRUE(nv::test::waitUntil([&] { return flow.phase().step == V3SpendFlow::Phase::Step::notice; }, 5000));
    EXPECT_EQ(s.engine->requests().last().items.value("deep"), session.id);
    EXPECT_EQ(flow.intent()->priceMinor(), 10000);
    EXPECT_EQ(flow.unlockUptime(), 1005);
    flow.confirm(*s.desk, {}); // still locked: nothing is sent
    EXPECT_EQ(flow.phase().step, V3SpendFlow::Phase::Step::notice);
    uptime = 1005;
    int finished = 0;
    flow.confirm(*s.desk, [&](const std::optional<QString>& how) {
        EXPECT_FALSE(how);
        ++finished;
    });
    ASSERT_TRUE(nv::test::waitUntil([&] { return finished == 1; }, 5000));
    EXPECT_EQ(flow.phase().step, V3SpendFlow::Phase::Step::done);
    EXPECT_EQ(s.world.balance(), 40000);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !s.desk->reloading() && !s.desk->deep().active; }, 5000));
    EXPECT_EQ(s.desk->deep().session->status, "broken");
    EXPECT_FALSE(s.toast());

    // A new session, left slowly; a second slow exit the same day is refused here.
    test::Answered again;
    s.desk->startDeep(60, {}, again.done());
    ASSERT_TRUE(again.wait());
    ASSERT_TRUE(again.reply->ok);
    // Two screens' sections finish one hold together: one request, both answered.
    test::Answered slow, otherScreen;
    s.desk->slowExit("no_payment_rail_on_device", slow.done());
    s.desk->slowExit("no_payment_rail_on_device", otherScreen.done());
    EXPECT_EQ(s.desk->deepWait(), NVWaitStep::deepEnd);
    ASSERT_TRUE(slow.wait());
    ASSERT_TRUE(slow.reply->ok);
    ASSERT_TRUE(otherScreen.wait());
    EXPECT_TRUE(otherScreen.reply->ok);
    EXPECT_EQ(slow.calls + otherScreen.calls, 2);
    EXPECT_EQ(s.sent("deep", "slow-exit"), 1);
    EXPECT_TRUE(s.desk->deep().session->slowExitAt);
    EXPECT_TRUE(s.desk->slowUsedToday(s.clock.now()));
    const int sentBefore = s.sent("deep", "slow-exit");
    test::Answered twice;
    s.desk->slowExit("no_payment_rail_on_device", twice.done());
    ASSERT_EQ(twice.calls, 1);
    EXPECT_EQ(twice.reply->code, "slow_exit_used_today");
    EXPECT_EQ(s.sent("deep", "slow-exit"), sentBefore);

    // The wait runs out: the session is freed, and the day rolls over at midnight.
    s.clock.advance(31 * 60);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !s.desk->reloading(); }, 5000));
    ASSERT_TRUE(s.reload());
    EXPECT_FALSE(s.desk->deep().active);
    EXPECT_EQ(s.desk->deep().session->status, "freed");
    EXPECT_EQ(s.toast(), V3Words{"en"}.t("toast.deepSlow"));
    s.clock.advance(24 * 3600);
    EXPECT_FALSE(s.desk->slowUsedToday(s.clock.now()));
}

TEST(FocusDeskCommandsTest, SlowExitOfflineOnlyWithoutNetwork)
{
    test::FocusSim s;
    ASSERT_TRUE(FocusEngine::deepStart(60).ok);
    ASSERT_TRUE(s.reload());
    test::Answered blocked;
    s.desk->slowExit("offline", blocked.done());
    ASSERT_EQ(blocked.calls, 1);
    EXPECT_EQ(blocked.reply->code, "server_blocked");
    EXPECT_EQ(s.sent("deep", "slow-exit"), 0);

    platform::OSInternet::shared().setWorks(false);
    test::Answered sent;
    s.desk->slowExit("offline", sent.done());
    ASSERT_TRUE(sent.wait());
    EXPECT_TRUE(sent.reply->ok);
    EXPECT_EQ(s.sent("deep", "slow-exit"), 1);
    platform::OSInternet::shared().setWorks(true);

    // Keeping on withdraws the pending exit, and reloads.
    ASSERT_TRUE(s.desk->deep().session->slowExitAt);
    test::Answered keep;
    s.desk->keepFocusing(keep.done());
    ASSERT_TRUE(keep.wait());
    EXPECT_TRUE(keep.reply->ok);
    EXPECT_FALSE(s.desk->deep().session->slowExitAt);
}

// Holds back the commands a test names until it lets each go; with `afterSending`
// the command reaches the engine at once and only its reply is held.
struct Gate {
    explicit Gate(const QStringList& ops, bool afterSending = false)
        : afterSending(afterSending)
    {
        for (const QString& op : ops)
            held[op] = std::make_unique<QSemaphore>();
    }
    void release(const QString& op, int times = 1) { held.at(op)->release(times); }
    FocusDesk::DeepSend send()
    {
        return [this](const QString& op, const QMap<QString, QString>& items) {
            const auto it = held.find(op);
            if (it != held.end() && !afterSending)
                it->second->acquire();
            FocusReply reply = FocusEngine::deep(op, items);
            if (it != held.end() && afterSending)
                it->second->acquire();
            return reply;
        };
    }
    bool afterSending;
    std::map<QString, std::unique_ptr<QSemaphore>> held;
};

TEST(FocusDeskCommandsTest, AReadStartedBeforeACommandDoesNotUndoItsAnswer)
{
    test::FocusSim s;
    ASSERT_TRUE(FocusEngine::deepStart(60).ok);
    ASSERT_TRUE(s.reload());
    s.clock.advance(180);
    Gate gate({"get"}, true);
    s.desk->setDeepSend(gate.send());
    const int getsBefore = s.sent("deep", "get");

    // A read reaches the engine before the slow exit; its reply lands after the exit's.
    s.desk->refresh(true, true);
    ASSERT_TRUE(nv::test::waitUntil([&] { return s.sent("deep", "get") == getsBefore + 1; }, 5000));
    test::Answered slow;
    s.desk->slowExit("no_payment_rail_on_device", slow.done());
    ASSERT_TRUE(slow.wait());
    ASSERT_TRUE(slow.reply->ok);
    ASSERT_TRUE(s.desk->deep().session->slowExitAt);

    // Not even for a moment does the older picture come back.
    bool lost = false;
    QObject::connect(s.desk.get(), &FocusDesk::changed, s.desk.get(), [&] {
        if (!s.desk->deep().session || !s.desk->deep().session->slowExitAt)
            lost = true;
    });
    gate.release("get", 2);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !s.desk->reloading(); }, 5000));
    EXPECT_FALSE(lost);
    EXPECT_TRUE(s.desk->deep().session->slowExitAt);
    EXPECT_EQ(s.sent("deep", "get"), getsBefore + 2); // the read the exit asked for still ran
}

TEST(FocusDeskCommandsTest, RetryAnswersEarlyAndOnlyOnce)
{
    test::FocusSim s;
    Gate gate({"start"});
    s.desk->setDeepSend(gate.send());
    test::Answered started;
    s.desk->startDeep(25, {}, started.done());
    ASSERT_TRUE(s.desk->deepRetry());

    // Not yet active: the fresh read changes nothing and does not answer.
    s.desk->deepRetry()();
    QTest::qWait(300);
    EXPECT_EQ(started.calls, 0);
    EXPECT_EQ(s.sent("deep", "get"), 1);
    EXPECT_EQ(s.engine->requests().last().items.value("fresh"), "1");

    // Started elsewhere meanwhile: the read finds it active and answers at once.
    ASSERT_TRUE(FocusEngine::deepStart(25).ok);
    s.desk->deepRetry()();
    ASSERT_TRUE(started.wait());
    EXPECT_TRUE(started.reply->ok);
    EXPECT_FALSE(s.desk->deepWait());
    EXPECT_TRUE(s.desk->deep().active);
    EXPECT_EQ(s.sent("deep", "start"), 1); // the read never repeats the command

    // The command's own reply still lands and reloads, without a second answer.
    gate.release("start");
    ASSERT_TRUE(nv::test::waitUntil([&] { return s.sent("deep", "start") == 2; }, 5000));
    QTest::qWait(300);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !s.desk->reloading(); }, 5000));
    EXPECT_EQ(started.calls, 1);
}

TEST(FocusDeskCommandsTest, OverlappingCommandsKeepTheNewerWaitLine)
{
    test::FocusSim s;
    ASSERT_TRUE(FocusEngine::deepStart(25).ok);
    ASSERT_TRUE(s.reload());
    s.clock.advance(600); // past the cancel window: the engine will refuse
    Gate gate({"cancel", "start"});
    s.desk->setDeepSend(gate.send());

    test::Answered cancelled;
    s.desk->cancelDeep(cancelled.done());
    s.desk->deepRetry()(); // still active: no answer
    QTest::qWait(300);
    EXPECT_EQ(cancelled.calls, 0);
    EXPECT_TRUE(s.desk->deep().active);

    test::Answered started;
    s.desk->startDeep(25, {}, started.done());
    EXPECT_EQ(s.desk->deepWait(), NVWaitStep::deepStart);
    gate.release("cancel");
    ASSERT_TRUE(cancelled.wait());
    EXPECT_EQ(cancelled.reply->code, "cancel_window_over");
    EXPECT_EQ(s.desk->deepWait(), NVWaitStep::deepStart); // the start still owns the line
    gate.release("start");
    ASSERT_TRUE(started.wait());
    EXPECT_FALSE(s.desk->deepWait());

    // The session this machine tried to cancel never gets an end toast.
    s.clock.advance(25 * 60);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !s.desk->reloading(); }, 5000));
    ASSERT_TRUE(s.reload());
    EXPECT_FALSE(s.desk->deep().active);
    EXPECT_FALSE(s.toast());
}

TEST(FocusDeskCommandsTest, ReplacingSitesShowsTheRealListAfterAFailure)
{
    test::FocusSim s;
    QStringList sites;
    for (int i = 1; i <= 25; ++i)
        sites.append(QStringLiteral("site%1.example").arg(i));

    test::Answered all;
    s.desk->replaceSites(sites, all.done());
    ASSERT_TRUE(all.wait());
    EXPECT_TRUE(all.reply->ok);
    EXPECT_EQ(s.sent("deep", "allow-clear"), 1);
    EXPECT_EQ(s.sent("deep", "allow-set"), 20);
    EXPECT_EQ(s.desk->deep().allowedSites, sites.mid(0, 20));

    // The third site fails once: the rest is retried, and what is shown is the engine's list.
    s.world.failAllowSets(2, 1);
    const QStringList three{"a.example", "b.example", "c.example", "d.example"};
    test::Answered healed;
    s.desk->replaceSites(three, healed.done());
    ASSERT_TRUE(healed.wait());
    EXPECT_TRUE(healed.reply->ok);
    EXPECT_EQ(s.world.allowedSites(), three);
    EXPECT_EQ(s.desk->deep().allowedSites, three);

    // A failure that persists: the refusal comes back, and the list shown is the real one.
    s.world.failAllowSets(1, 100);
    test::Answered broken;
    s.desk->replaceSites({"x.example", "y.example", "z.example"}, broken.done());
    ASSERT_TRUE(broken.wait());
    EXPECT_FALSE(broken.reply->ok);
    EXPECT_EQ(broken.reply->code, "server_unreachable");
    EXPECT_EQ(s.world.allowedSites(), QStringList{"x.example"});
    EXPECT_EQ(s.desk->deep().allowedSites, QStringList{"x.example"});
    s.world.failAllowSets(0, 0);

    test::Answered empty;
    s.engine->clearRequests();
    s.desk->replaceSites({}, empty.done());
    ASSERT_TRUE(empty.wait());
    EXPECT_TRUE(empty.reply->ok);
    EXPECT_EQ(s.engine->requests().size(), 1);
    EXPECT_TRUE(s.desk->deep().allowedSites.isEmpty());

    test::Answered one;
    s.desk->addSite("docs.example", one.done());
    ASSERT_TRUE(one.wait());
    EXPECT_EQ(s.desk->deep().allowedSites, QStringList{"docs.example"});
}

TEST(FocusDeskCommandsTest, NoEngineStillAnswersOnce)
{
    test::FocusSim s;
    s.engine->stop();
    test::Answered keep;
    s.desk->keepFocusing(keep.done());
    ASSERT_TRUE(keep.wait());
    EXPECT_EQ(keep.reply->code, FocusReply::kUnreachable);
    EXPECT_EQ(keep.reply->message, FocusReply::kUnreachableMessage);
    test::Answered start;
    s.desk->startDeep(25, {}, start.done());
    ASSERT_TRUE(start.wait());
    EXPECT_EQ(start.reply->code, FocusReply::kUnreachable);
    EXPECT_FALSE(s.desk->deepWait());
}
