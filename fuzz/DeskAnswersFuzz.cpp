// The desks as the engine's answers reach them: each desk's backend answers
// every request with the fuzz bytes, read by the reader the live backend uses,
// and the desk is driven through its public loads and commands until its
// background work is over. Whatever came, every desk must stay whole.
#include "FuzzEngine.h"
#include "FuzzInput.h"
#include "core/account/AccountInfo.h"
#include "core/base/Async.h"
#include "core/base/Prefs.h"
#include "core/engine/BlockPageProbe.h"
#include "core/engine/EngineChannel.h"
#include "core/engine/EngineOpAction.h"
#include "core/focus/FocusDesk.h"
#include "core/selftest/NVProtectionTest.h"
#include "core/study/LiveStudyBackend.h"
#include "core/study/StudyDesk.h"
#include "core/todaydesks/EngineStats.h"
#include "core/todaydesks/StatsDesk.h"
#include "core/todaydesks/WeekReportDesk.h"
#include "core/wallet/EngineRefunds.h"
#include "core/wallet/LiveMoneyBackend.h"
#include "core/wallet/MoneyStore.h"
#include "core/wallet/TopupRefundDesk.h"

#include <QTemporaryDir>
#include <QTimeZone>

namespace {

// Lets the background work end and its answers land, also the work those answers start.
void settle()
{
    // One round carries one link of a chain: jobs in the pool end, then the answers they queued
    // for this thread run, and those may start jobs for the next round. The fixed count bounds the
    // wait even for a desk that always starts more work.
    for (int round = 0; round < 4; ++round) {
        // Waiting comes before the events: the other way round, an answer queued during the last
        // wait would never be delivered.
        nv::backgroundPool().waitForDone();
        QCoreApplication::processEvents();
    }
}

// One store serves the whole process and is not emptied here between inputs, so a desk can meet
// what an earlier one saved.
nv::Prefs& prefs()
{
    static QTemporaryDir dir;
    // A static's initializer runs once, so the file is placed on the first call, before the shared
    // store is handed out.
    static const bool placed = [] {
        nv::Prefs::useSharedFile(dir.filePath(QStringLiteral("prefs.json")));
        return true;
    }();
    (void)placed;
    return nv::Prefs::shared();
}

void stats(const nv::ControlReply& reply, const QDateTime& now)
{
    nv::StatsDesk desk(nv::StatsDesk::Backend{[] { return qint64(99); },
                                              [reply] { return nv::Engine::statsSummaryFrom(reply); }});
    desk.refresh(true, now);
    settle();
    // The second callback reads the first desk by reference, so that desk must be declared earlier
    // and outlive this one. The settle above lets its summary land first.
    nv::WeekReportDesk weeks(nv::WeekReportDesk::Backend{
        [reply](const QString&) { return nv::NVWeeklyReportOutcome::read(reply); }, [&desk] { return desk.summary(); }});
    nv::AccountInfo account;
    account.linked = true;
    account.deviceID = QStringLiteral("device");
    weeks.refresh(account, now, false);
    settle();
    (void)weeks.load(weeks.week(now));
}

void focus(const nv::ControlReply& reply)
{
    nv::FocusDesk desk;
    desk.setTimeZone(QTimeZone::utc());
    desk.setDeepSend([reply](const QString&, const nv::Engine::Items&) { return nv::FocusReply::from(reply); });
    // The same JSON serves twice: here as the state to show, and through the deep send as the
    // answer to each command.
    desk.refresh(true, true, reply.json);
    settle();
    const auto done = [](const nv::FocusReply&) {};
    desk.startDeep(25, {QStringLiteral("org.example.Call")}, done);
    settle();
    // No settle between these two, so the second command may arrive while the first is still
    // unanswered.
    desk.keepFocusing(done);
    desk.slowExit(QStringLiteral("other"), done);
    settle();
    desk.addSite(QStringLiteral("example.com"), done);
    settle();
    desk.replaceSites({QStringLiteral("example.org")}, done);
    desk.cancelDeep(done);
    settle();
}

void money(const nv::ControlReply& reply)
{
    // Shared because the store holds it too, while the end of this function calls it directly,
    // past the store.
    auto backend = std::make_shared<nv::LiveMoneyBackend>(
        [reply](const QString&, const nv::Engine::Items&) { return reply; });
    // No checkout page opens, and no recheck waits for a timer.
    nv::MoneyStore store(nv::MoneyStore::Options{backend,
                                                 [](const QUrl&, std::function<void(bool)> done) { done(false); },
                                                 [](double, QObject*, std::function<void()>) {}, &prefs()});
    store.load(true);
    settle();
    store.loadRows(false);
    (void)store.topup(QStringLiteral("topup.100"), std::nullopt);
    (void)store.refund(nv::RefundOffer{QStringLiteral("pur_1"), 100, std::nullopt, std::nullopt});
    (void)store.setLimits(nv::LimitChange::set(500), nv::LimitChange::remove());
    settle();
    // Noted by hand, so the return has a purchase to follow whatever the top-up's answer held.
    store.notePendingPurchase(QStringLiteral("pur_2"));
    store.followReturn();
    (void)backend->spend(QStringLiteral("intent_1"));
    (void)backend->exact(QStringLiteral("intent_1"));
    settle();
}

void refunds(const nv::ControlReply& reply, const QDateTime& now)
{
    nv::TopupRefundDesk::Backend backend;
    backend.fetch = [reply] { return nv::Engine::refundOptionsFrom(reply); };
    backend.send = [reply](const QString&) { return nv::Engine::refundTopupFrom(reply); };
    backend.afterRefund = [](const QString&, bool) {};
    backend.now = [now] { return now; };
    nv::TopupRefundDesk desk(backend);
    desk.refresh(true);
    settle();
    // A reply may list no top-ups, and front() on an empty list is undefined.
    if (!desk.phase().options.topups.isEmpty()) {
        // Asking comes first: it names the purchase, while confirming passes only a language.
        desk.ask(desk.phase().options.topups.front().purchaseID);
        desk.confirm(QStringLiteral("en"));
        settle();
    }
}

void study(const nv::ControlReply& reply)
{
    const auto backend = std::make_shared<nv::LiveStudyBackend>(
        [reply](const QString&, const nv::Engine::Items&) { return reply; });
    nv::StudyDesk desk(backend, &prefs());
    desk.load();
    settle();
    // Each step settles before the next, so saving meets the loaded state and keeping meets what
    // the save left.
    desk.save();
    settle();
    desk.keep();
    settle();
}

// Takes the raw reply because the second probe needs its status: 200 or 404 divides by 4 and gives
// false, 403 or 409 gives true.
void protection(const nv::Engine::RawReply& raw)
{
    const auto parsed = nv::EngineChannel::parse(raw.body);
    (void)nv::NVProtectionTest::run({[raw] { return nv::Engine::controlFrom(QStringLiteral("ping"), raw).ok; },
                                     [raw] { return raw.status % 4 != 0; },
                                     [parsed] { return nv::Engine::isBlockPage(parsed); }});
}

} // namespace

// The application must exist before any desk, since settling runs its event loop, and the engine
// and preferences are placed before a desk can reach for them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nv::fuzz::application<QCoreApplication>();
    nv::fuzz::offlineEngine();
    (void)prefs();
    // For example, "A{}" starts with byte 65, and 65 % 14 = 9 picks status 429 with the body "{}";
    // "{}" alone comes whole with 200.
    const nv::Engine::RawReply raw = nv::fuzz::rawReplyOf(nv::fuzz::bytesOf(data, size));
    const nv::ControlReply reply = nv::Engine::replyOf(raw);
    // A fixed time, so the desks given it do not vary with the day of the run.
    const QDateTime now = QDateTime(QDate(2025, 3, 12), QTime(9, 30), QTimeZone::utc());
    stats(reply, now);
    focus(reply);
    money(reply);
    refunds(reply, now);
    study(reply);
    protection(raw);
    return 0;
}
