// The top-up refund desk: its list phases, one refund at a time with its
// outcome lines, and lists that arrive after a sign-out or a newer refresh;
// first with requests held in the test's hands, then against the stand-in.
#include "core/l10n/NVText.h"
#include "core/money/MoneyRow.h"
#include "core/wallet/EngineRefunds.h"
#include "core/wallet/EngineWallet.h"
#include "core/wallet/TopupRefundDesk.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/SimWorld.h"
#include "tools/engine-sim/TopupEngine.h"
#include "support/Patience.h"

#include <QJsonArray>
#include <QSemaphore>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <memory>

using namespace nv;

namespace refund_desk_test {

const QString kEn = QStringLiteral("en");
const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC);

NVRefundTopup topup(const QString& id, qint64 minor = 50000)
{
    NVRefundTopup t;
    t.purchaseID = id;
    t.money = true;
    t.selfServe = true;
    t.until = kNow.addDays(2);
    t.refundableMinor = minor;
    return t;
}

NVRefundOptions listOf(QList<NVRefundTopup> topups)
{
    NVRefundOptions o;
    o.topups = std::move(topups);
    return o;
}

// A backend whose answers wait until the test releases them: the n-th list
// request waits on its own gate and answers the n-th list.
struct Held {
    static constexpr int kCalls = 4;
    std::array<QSemaphore, kCalls> fetchGates;
    QSemaphore sendGate;
    std::atomic<int> fetches{0}, sends{0};
    std::shared_ptr<std::array<NVRefundOptions, kCalls>> lists = std::make_shared<std::array<NVRefundOptions, kCalls>>();
    std::shared_ptr<Result<NVTopupRefundAnswer, AccountError>> answer =
        std::make_shared<Result<NVTopupRefundAnswer, AccountError>>(NVTopupRefundAnswer{true, std::nullopt, std::nullopt});
    int reloads = 0;
    QDateTime now = kNow;

    TopupRefundDesk::Backend backend()
    {
        TopupRefundDesk::Backend b;
        for (NVRefundOptions& o : *lists)
            o = listOf({topup("a"), topup("b", 70000)});
        b.fetch = [this, lists = lists]() -> Result<NVRefundOptions, AccountError> {
            const int n = fetches++;
            fetchGates.at(n).acquire();
            return lists->at(n);
        };
        b.send = [this, answer = answer](const QString&) {
            ++sends;
            sendGate.acquire();
            return *answer;
        };
        b.afterRefund = [this](const QString&, bool) { ++reloads; };
        b.now = [this] { return now; };
        return b;
    }
};

bool settle(const std::function<bool()>& done)
{
    return nv::test::waitUntil(done, 10000);
}


TEST(TopupRefundDeskTest, ListPhases)
{
    Held held;
    TopupRefundDesk desk(held.backend());
    desk.refresh(true);
    desk.refresh(true);
    EXPECT_EQ(desk.phase().kind, TopupRefundDesk::PhaseKind::loading);
    held.fetchGates[0].release();
    ASSERT_TRUE(settle([&] { return desk.phase().kind == TopupRefundDesk::PhaseKind::loaded; }));
    EXPECT_EQ(held.fetches, 1);
    EXPECT_EQ(desk.phase().options.topups.size(), 2);

    struct Case {
        const char* code;
        TopupRefundDesk::PhaseKind phase;
    };
    for (const Case& c : {Case{"unknown_operation", TopupRefundDesk::PhaseKind::outdated},
                          Case{"engine_outdated", TopupRefundDesk::PhaseKind::outdated},
                          Case{"unexpected", TopupRefundDesk::PhaseKind::failed},
                          Case{"engine_unreachable", TopupRefundDesk::PhaseKind::failed}}) {
        desk.take(err(AccountError::make(QString::fromLatin1(c.code))));
        EXPECT_EQ(desk.phase().kind, c.phase) << c.code;
    }
    // A refresh while loaded shows loading until the new list comes.
    desk.take(listOf({topup("a")}));
    desk.refresh(true);
    EXPECT_EQ(desk.phase().kind, TopupRefundDesk::PhaseKind::loading);
    held.fetchGates[1].release();
    ASSERT_TRUE(settle([&] { return desk.phase().kind == TopupRefundDesk::PhaseKind::loaded; }));
    EXPECT_EQ(desk.phase().options.topups.size(), 2);
    desk.refresh(false);
    EXPECT_EQ(desk.phase().kind, TopupRefundDesk::PhaseKind::idle);
}

TEST(TopupRefundDeskTest, ListsOlderThanASignOutAreDropped)
{
    Held held;
    TopupRefundDesk desk(held.backend());
    desk.refresh(true);
    desk.clear();
    held.fetchGates[0].release();
    QTest::qWait(100);
    EXPECT_EQ(desk.phase().kind, TopupRefundDesk::PhaseKind::idle);

    // Signed out and in again while the first list is on its way: only the second counts.
    (*held.lists)[1] = listOf({topup("old")});
    desk.refresh(true);
    ASSERT_TRUE(settle([&] { return held.fetches == 2; }));
    desk.refresh(false);
    desk.refresh(true);
    EXPECT_EQ(desk.phase().kind, TopupRefundDesk::PhaseKind::loading);
    ASSERT_TRUE(settle([&] { return held.fetches == 3; }));
    held.fetchGates[1].release();
    QTest::qWait(100);
    EXPECT_EQ(desk.phase().kind, TopupRefundDesk::PhaseKind::loading);
    held.fetchGates[2].release();
    ASSERT_TRUE(settle([&] { return desk.phase().kind == TopupRefundDesk::PhaseKind::loaded; }));
    EXPECT_EQ(desk.phase().options.topups.first().purchaseID, u"a");
}

TEST(TopupRefundDeskTest, OneRefundAtATime)
{
    Held held;
    TopupRefundDesk desk(held.backend());
    desk.take(listOf({topup("a"), topup("b", 70000)}));
    desk.confirm(kEn); // nothing asked
    desk.ask(QStringLiteral("a"));
    desk.confirm(kEn);
    EXPECT_EQ(desk.busy(), u"a");
    desk.ask(QStringLiteral("b")); // refused while one is on its way
    EXPECT_EQ(desk.asking(), u"a");
    desk.keep(); // keeping while sending closes the question; the answer still lands
    held.sendGate.release();
    ASSERT_TRUE(settle([&] { return !desk.busy(); }));
    EXPECT_FALSE(desk.asking());
    EXPECT_EQ(desk.said().value("a"), QStringLiteral("Refunded ₹500."));
    EXPECT_EQ(held.reloads, 1);

    desk.ask(QStringLiteral("a"));
    desk.confirm(kEn); // already refunded
    EXPECT_FALSE(desk.busy());

    // A failure names its reason, keeps other outcomes and stays after a later success.
    AccountError refused = AccountError::make(QStringLiteral("refund_failed"));
    refused.message = QStringLiteral("The bank said no.");
    *held.answer = err(refused);
    desk.ask(QStringLiteral("b"));
    desk.confirm(kEn);
    held.sendGate.release();
    ASSERT_TRUE(settle([&] { return !desk.busy(); }));
    EXPECT_EQ(desk.failure(), nv::tr(QStringLiteral("spend.failedNothingTaken"), QStringLiteral("The bank said no."),
                                     inLanguage(kEn)));
    EXPECT_TRUE(desk.said().contains("a"));
    EXPECT_EQ(held.reloads, 1);

    // A request rather than a refund, with the answer's amount in the top-up's currency.
    *held.answer = NVTopupRefundAnswer{false, 65000, std::nullopt};
    desk.ask(QStringLiteral("b"));
    desk.confirm(kEn);
    held.sendGate.release();
    ASSERT_TRUE(settle([&] { return !desk.busy(); }));
    EXPECT_EQ(desk.said().value("b"), nv::tr(QStringLiteral("mac.refund.requested"), inLanguage(kEn)));
    EXPECT_TRUE(desk.failure());
    EXPECT_EQ(held.reloads, 2);
}

TEST(TopupRefundDeskTest, ConfirmChecksTheWindowAtTheMoment)
{
    Held held;
    TopupRefundDesk desk(held.backend());
    desk.take(listOf({topup("a")}));
    desk.ask(QStringLiteral("a"));
    held.now = kNow.addDays(3); // the window closed while the question was open
    desk.confirm(kEn);
    EXPECT_FALSE(desk.busy());
    EXPECT_EQ(desk.asking(), u"a");
    EXPECT_EQ(held.sends, 0);

    // A refund answer after a sign-out still closes what it opened.
    held.now = kNow;
    *held.answer = NVTopupRefundAnswer{true, 300, QStringLiteral("usd")};
    desk.confirm(kEn);
    desk.clear();
    held.sendGate.release();
    ASSERT_TRUE(settle([&] { return held.sends == 1 && !desk.said().isEmpty(); }));
    EXPECT_EQ(desk.said().value("a"), QStringLiteral("Refunded $3.00."));
    EXPECT_FALSE(desk.busy());
}

TEST(TopupRefundDeskTest, AgainstTheStandIn)
{
    test::SimEngine engine(55);
    sim::SimWorld world(engine.folder().path());
    world.install(engine.sim());
    sim::TopupEngine topups(engine.sim(), world);
    topups.writeStarterList(double(QDateTime::currentSecsSinceEpoch()));

    EXPECT_EQ(Engine::refundTopup(QStringLiteral("has space")).error().code, u"bad_purchase");
    const int before = int(engine.sim().requests().size());

    int reloads = 0;
    TopupRefundDesk::Backend backend = TopupRefundDesk::Backend::live();
    backend.afterRefund = [&](const QString&, bool) { ++reloads; };
    TopupRefundDesk desk(backend);
    desk.refresh(true);
    ASSERT_TRUE(settle([&] { return desk.phase().kind == TopupRefundDesk::PhaseKind::loaded; }));
    EXPECT_EQ(int(engine.sim().requests().size()), before + 1); // the bad id sent nothing
    const NVRefundOptions& options = desk.phase().options;
    ASSERT_EQ(options.topups.size(), 4);
    EXPECT_EQ(options.stores.size(), 1);

    const qint64 balance = world.balance();
    desk.ask(QStringLiteral("pur_a1"));
    desk.confirm(kEn);
    ASSERT_TRUE(settle([&] { return !desk.busy(); }));
    EXPECT_EQ(desk.said().value("pur_a1"), QStringLiteral("Refunded ₹200."));
    EXPECT_EQ(world.balance(), balance - 20000);
    EXPECT_EQ(reloads, 1);

    topups.setRefundsAsRequests(true);
    desk.ask(QStringLiteral("pur_a2")); // a withdrawal
    desk.confirm(kEn);
    ASSERT_TRUE(settle([&] { return !desk.busy(); }));
    EXPECT_EQ(desk.said().value("pur_a2"), nv::tr(QStringLiteral("mac.refund.requested"), inLanguage(kEn)));

    topups.refuse(QStringLiteral("refund-options"), QStringLiteral("unknown_operation"));
    desk.refresh(true);
    ASSERT_TRUE(settle([&] { return desk.phase().kind == TopupRefundDesk::PhaseKind::outdated; }));
}

// A top-up given back from the wallet page ("refund") and one from the
// refund list ("refund-topup") each leave their row, so the statement's rows
// carry the balance from where it started to where it is.
TEST(TopupRefundDeskTest, EitherRefundPathLeavesTheStatementAddingUp)
{
    test::SimEngine engine(55);
    sim::SimWorld world(engine.folder().path());
    world.install(engine.sim());
    sim::TopupEngine topups(engine.sim(), world);
    topups.setPayAfter(0);
    const auto statement = [] {
        return MoneyHistoryPage::fromReply(Engine::walletAction("history", {{"limit", "200"}}).json).rows;
    };
    const qint64 opening = world.balance();
    const qsizetype rowsBefore = statement().size();
    // Topped up, and paid by the time the stand-in is next asked.
    const auto topUp = [&] {
        const QString id = Engine::walletAction("topup", {{"item", "topup.100"}}).json.value("purchase_id").toString();
        EXPECT_TRUE(Engine::walletAction("purchase", {{"id", id}}).ok());
        EXPECT_EQ(world.balance(), opening + 10000);
        return id;
    };

    const QString first = topUp();
    ASSERT_TRUE(Engine::walletAction("refund", {{"purchase", first}}).ok());
    EXPECT_EQ(world.balance(), opening);

    const QString second = topUp();
    TopupRefundDesk desk(TopupRefundDesk::Backend::live());
    desk.refresh(true);
    ASSERT_TRUE(settle([&] { return desk.phase().kind == TopupRefundDesk::PhaseKind::loaded; }));
    QStringList listed;
    for (const NVRefundTopup& t : desk.phase().options.topups)
        listed << t.purchaseID;
    EXPECT_EQ(listed, QStringList{second}) << "the top-up the wallet page gave back is off the list";
    desk.ask(second);
    desk.confirm(kEn);
    ASSERT_TRUE(settle([&] { return !desk.busy() && desk.said().contains(second); }));
    EXPECT_EQ(desk.said().value(second), QStringLiteral("Refunded ₹100."));
    EXPECT_EQ(world.balance(), opening);

    const QList<MoneyRow> rows = statement();
    ASSERT_EQ(rows.size() - rowsBefore, 4);
    qint64 carried = opening;
    QStringList kinds;
    for (qsizetype i = 3; i >= 0; --i) { // oldest first
        carried += rows[i].amountMinor;
        kinds << rows[i].kind;
        EXPECT_EQ(rows[i].balanceAfterMinor, carried) << "row " << i;
    }
    EXPECT_EQ(kinds, (QStringList{"topup", "refund", "topup", "refund"}));
    EXPECT_EQ(carried, world.balance());

    // Neither path gives the same top-up back twice.
    EXPECT_EQ(Engine::walletAction("refund", {{"purchase", second}}).json.value("error").toString(), "not_refundable");
    EXPECT_EQ(Engine::refundTopup(first).error().code, u"not_refundable");
    EXPECT_EQ(world.balance(), opening);
    EXPECT_EQ(statement().size() - rowsBefore, 4);
}

} // namespace refund_desk_test
