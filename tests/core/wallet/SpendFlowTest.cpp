// The spend flow against the engine stand-in over real sockets, on clocks the
// test moves: the price question, the lock and lapse of yes, paying from the
// balance, the exact checkout in the browser and its settling, and the words
// for every kind of refused payment.
#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"
#include "core/wallet/MoneyStore.h"
#include "core/wallet/SpendFlow.h"
#include "support/FakeSpendClock.h"
#include "support/SimEngine.h"
#include "support/TempDir.h"
#include "tools/engine-sim/SimWorld.h"
#include "support/Patience.h"

#include <QTest>

#include <gtest/gtest.h>

#include <atomic>

using namespace nv;

namespace {

// A backend whose payments are refused with one code; the rest is the engine's.
struct Refusing final : MoneyBackend {
    // Tests overwrite the code and retry times before the backend reaches a FlowWorld and keep the
    // sentence, which the expected texts then quote.
    MoneyError error{QStringLiteral("x"), QStringLiteral("Said the server.")};
    std::atomic<int> spends{0};
    // Every override here returns the same error, not spend alone. The price question is not among
    // them, so priced() still reaches its notice while this backend is in use.
    Result<WalletInfo, MoneyError> wallet() override { return err(error); }
    Result<PricingInfo, MoneyError> pricing() override { return err(error); }
    Result<MoneyHistoryPage, MoneyError> history(const std::optional<QString>&) override { return err(error); }
    Result<NVPurchaseInfo, MoneyError> purchase(const QString&) override { return err(error); }
    Result<TopupCheckout, MoneyError> topup(const QString&, const std::optional<QString>&) override { return err(error); }
    Result<MoneySpent, MoneyError> spend(const QString&) override
    {
        ++spends;
        return err(error);
    }
    Result<ExactCheckout, MoneyError> exact(const QString&) override { return err(error); }
    Result<WalletLimits, MoneyError> limits(LimitChange, LimitChange) override { return err(error); }
    Result<RefundResult, MoneyError> refund(const QString&) override { return err(error); }
};

// Members are built top to bottom and destroyed in reverse, so flow goes before the store it
// points to, and the store before prefs. The callbacks hold this, so a world must stay where it
// was built.
struct FlowWorld {
    test::SimEngine engine;
    sim::SimWorld world{engine.folder().path()};
    test::TempDir dir;
    Prefs prefs{dir.filePath("prefs.json")};
    // The stand-in stamps its lapses on the real clock.
    test::FakeSpendClock clocks;
    QList<QUrl> opened;
    bool opens = true;
    std::unique_ptr<MoneyStore> store;
    // Read through a callback whenever the flow asks, so a test may change it after construction.
    SpendContext context;
    std::unique_ptr<SpendFlow> flow;
    // Keeps each reported balance in order, so a second report of the same payment would show up
    // as a second entry.
    QList<qint64> balances;

    explicit FlowWorld(std::shared_ptr<MoneyBackend> backend = nullptr)
    {
        world.install(engine.sim());
        MoneyStore::Options o;
        o.backend = std::move(backend);
        o.openURL = [this](const QUrl& url, std::function<void(bool)> done) {
            // Recorded before it is answered, and answered before the callback returns, so a test
            // sees the address even when opens is false.
            opened << url;
            done(opens);
        };
        o.prefs = &prefs;
        store = std::make_unique<MoneyStore>(o);
        flow = std::make_unique<SpendFlow>("yt", NVNoticeModel::Kind::minutes, store.get(),
                                           [this] { return context; }, clocks.clock());
        flow->onBalance = [this](qint64 minor) { balances << minor; };
    }

    // Counts what the engine has received so far, so a test that expects a request has to wait for
    // the answer first.
    int sent(const QString& op)
    {
        int n = 0;
        for (const sim::Request& r : engine.sim().requests())
            n += r.action == u"wallet" && r.op == op;
        return n;
    }
    // Asks the price and waits for the notice.
    void priced(const QString& item = "minutes.10")
    {
        flow->ask(item);
        // ask has to enter asking before it returns; otherwise the wait below would end at once on
        // the phase from before.
        ASSERT_EQ(flow->phase().kind, SpendFlow::Phase::Kind::asking);
        ASSERT_TRUE(nv::test::waitUntil([&] { return flow->phase().kind != SpendFlow::Phase::Kind::asking; }, 10000));
        ASSERT_EQ(flow->phase().kind, SpendFlow::Phase::Kind::notice);
    }
    // Passes straight through when no payment is running, so it may also follow a press that yes
    // turned down.
    void answered()
    {
        ASSERT_TRUE(nv::test::waitUntil([&] { return !(flow->noticePhase() == NVNoticePhase::spending()); }, 10000));
    }
    // Null unless the payment went through. The pointer leads into the flow's own phase, so read
    // it before the phase changes again.
    const NVReceipt* receipt() const
    {
        const auto* spent = std::get_if<NVNoticePhase::Spent>(&flow->noticePhase().value);
        return spent ? &spent->receipt : nullptr;
    }
    const NVNoticePhase::Failed* failed() const { return std::get_if<NVNoticePhase::Failed>(&flow->noticePhase().value); }
};

QString clock(const QDateTime& at)
{
    return NVFormat::hhmm(at);
}

} // namespace

TEST(SpendFlowTest, AWalletSpendOpensTheSiteAndLowersTheBalanceOnce)
{
    FlowWorld w;
    w.priced();
    ASSERT_TRUE(w.flow->notice());
    EXPECT_EQ(w.flow->notice()->rows.value(2).figure, clock(w.clocks.wall().addSecs(600)));

    // Moves past the lock on yes; five seconds are enough for the world's default intents.
    w.clocks.advance(5);
    EXPECT_TRUE(w.flow->yes());
    EXPECT_FALSE(w.flow->yes()); // a second press while paying sends nothing
    w.answered();

    EXPECT_EQ(w.sent("spend"), 1);
    EXPECT_EQ(w.world.balance(), 49000);
    // 50000 to start with, less 1000 for the ten minutes, and told to the listener once.
    EXPECT_EQ(w.balances, QList<qint64>{49000});
    const NVReceipt* r = w.receipt();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->title, "10 minutes open");
    // The engine's grant decides the end; the stand-in counts from its own clock.
    const QDateTime until = QDateTime::currentDateTimeUtc().addSecs(600);
    // Time passes between the grant and this reading. A grant at 12:00:59 ends at 12:10:59 and
    // shows 12:10, but read a second later the sum gives 12:11, so the minute before is accepted
    // too.
    EXPECT_TRUE(r->text == "YouTube is open until " + clock(until) + "."
                || r->text == "YouTube is open until " + clock(until.addSecs(-60)) + ".")
        << r->text.toStdString();
    EXPECT_EQ(r->money, "\u20B910 from your wallet. Balance now \u20B9490.");
    EXPECT_TRUE(r->ref && r->ref->startsWith("rcpt_"));
    EXPECT_EQ(w.flow->phase().kind, SpendFlow::Phase::Kind::notice);
}

// Yes pays only once the lock has ended and before the offer lapses, judged
// on the flow's clocks at the press: the stand-in's intents carry an 8-second
// warning and lapse 30 seconds after they were priced.
TEST(SpendFlowTest, APressBeforeTheUnlockOrAfterTheLapsePaysNothing)
{
    // The unlock is tried right at its edge, 7.999 against 8. The lapse is stamped on the real
    // clock, so it is tried a little to each side of 30, at 29.9 and 30.5.
    const struct {
        double after;
        bool pays;
    } presses[] = {{0, false}, {7.999, false}, {8, true}, {29.9, true}, {30.5, false}, {600, false}};
    for (const auto& press : presses) {
        SCOPED_TRACE(press.after);
        FlowWorld w;
        // Must come before priced(), because an intent carries its timing from the moment it is
        // priced.
        w.world.setIntentTiming(8, 30);
        w.priced();
        w.clocks.advance(press.after);
        EXPECT_EQ(w.flow->yes(), press.pays);
        if (press.pays)
            w.answered();
        EXPECT_EQ(w.sent("spend"), press.pays ? 1 : 0);
        EXPECT_EQ(w.world.balance(), press.pays ? 49000 : 50000);
        EXPECT_EQ(w.flow->noticePhase().isQuestion(), !press.pays);
    }
}

TEST(SpendFlowTest, MinutesBoughtWhilePaidTimeRunsAreAddedToItsEnd)
{
    FlowWorld w;
    w.context.paidUntil = w.clocks.wall().addSecs(20 * 60);
    w.priced("minutes.30");
    // 20 minutes still running and 30 bought end 50 minutes from now, not 30.
    EXPECT_EQ(w.flow->notice()->rows.value(2).figure, clock(w.clocks.wall().addSecs(50 * 60)));
}

TEST(SpendFlowTest, ARefusedPriceQuestionFailsWithThePickersWords)
{
    FlowWorld w;
    w.flow->ask("passes.3");
    ASSERT_TRUE(nv::test::waitUntil([&] { return w.flow->phase().kind != SpendFlow::Phase::Kind::asking; }, 10000));
    EXPECT_EQ(w.flow->phase().kind, SpendFlow::Phase::Kind::failed);
    EXPECT_TRUE(w.flow->phase().text.startsWith("That didn't go through, and nothing was taken"));
    EXPECT_FALSE(w.flow->phase().askAgain);

    // Nothing chosen and no item: nothing is asked.
    FlowWorld idle;
    idle.flow->ask();
    EXPECT_EQ(idle.flow->phase().kind, SpendFlow::Phase::Kind::pick);
    EXPECT_EQ(idle.sent("intent"), 0);
}

TEST(SpendFlowTest, AnExactCheckoutOpensInTheBrowserAndSettlesFromThePaidList)
{
    FlowWorld w;
    w.world.setExactIntents(true);
    w.priced();
    // An exact intent is paid outside the wallet, which is why the balance below stays at 50000
    // while the browser has the page.
    EXPECT_FALSE(w.flow->notice()->fromWallet);
    w.clocks.advance(5);
    ASSERT_TRUE(w.flow->yes());
    ASSERT_TRUE(nv::test::waitUntil([&] { return w.flow->phase().kind == SpendFlow::Phase::Kind::paying; }, 10000));
    ASSERT_EQ(w.opened.size(), 1);
    EXPECT_EQ(w.opened[0].host(), "pay.example.com");
    EXPECT_TRUE(w.store->pendingPurchase().has_value());
    EXPECT_EQ(w.world.balance(), 50000);

    const QString id = w.flow->intent()->id;
    // The list may hold other payments. settle acts only on the entry whose id is the flow's
    // intent, and then only on a final status, so neither this one nor the pending one ends the
    // wait.
    w.flow->settle({{"other", "refunded", {}, {}}});
    EXPECT_EQ(w.flow->phase().kind, SpendFlow::Phase::Kind::paying);
    w.flow->settle({{id, "pending", {}, {}}});
    EXPECT_EQ(w.flow->phase().kind, SpendFlow::Phase::Kind::paying);

    // The grant's end already holds the minutes bought: they count once.
    const QDateTime at = w.clocks.wall().addSecs(120);
    // Paid at 120 seconds from now, ten minutes end at 720. paidUntil already says 720, and adding
    // the purchase to it again would show 1320.
    w.context.paidUntil = at.addSecs(600);
    w.flow->settle({{id, "spent", {}, at}});
    EXPECT_EQ(w.flow->phase().kind, SpendFlow::Phase::Kind::notice);
    ASSERT_TRUE(w.receipt());
    EXPECT_EQ(w.receipt()->text, "YouTube is open until " + clock(at.addSecs(600)) + ".");
    EXPECT_EQ(w.receipt()->money, "Paid \u20B910.");
    EXPECT_FALSE(w.receipt()->ref);
}

TEST(SpendFlowTest, SettlingEndsWithTheStatusOfThePayment)
{
    const struct {
        const char* status;
        const char* text;
    } cases[] = {{"refunded", "The payment was refunded."}, {"credited_to_balance", "The amount went back to your wallet."}};
    for (const auto& c : cases) {
        FlowWorld w;
        w.world.setExactIntents(true);
        w.priced();
        w.clocks.advance(5);
        // The id and status are right, but the flow has not begun to pay, so settle has to leave
        // the notice alone.
        w.flow->settle({{w.flow->intent()->id, c.status, {}, {}}}); // not paying yet
        EXPECT_EQ(w.flow->phase().kind, SpendFlow::Phase::Kind::notice);
        w.flow->yes();
        ASSERT_TRUE(nv::test::waitUntil([&] { return w.flow->phase().kind == SpendFlow::Phase::Kind::paying; }, 10000));
        w.flow->settle({{w.flow->intent()->id, c.status, {}, {}}});
        EXPECT_EQ(w.flow->phase(), SpendFlow::Phase::settled(c.text));
    }
}

TEST(SpendFlowTest, ACheckoutPageThatDidNotOpenIsNotWaitedFor)
{
    FlowWorld w;
    w.world.setExactIntents(true);
    w.opens = false;
    w.priced();
    w.clocks.advance(5);
    ASSERT_TRUE(w.flow->yes());
    w.answered();
    EXPECT_EQ(w.flow->phase().kind, SpendFlow::Phase::Kind::notice);
    ASSERT_TRUE(w.failed());
    EXPECT_EQ(w.failed()->text, "The payment page didn't open in your browser.");
    EXPECT_TRUE(w.failed()->askAgain);
    // A purchase left pending here would have the app wait for a page nobody saw.
    EXPECT_FALSE(w.store->pendingPurchase().has_value());
}

TEST(SpendFlowTest, ARefusedPaymentSaysWhatHappened)
{
    const QString nothing = "That didn't go through, and nothing was taken: Said the server.";
    // Codes are matched to the letter: intent_expired offers a fresh price, while Intent_Expired
    // falls to the same wording as an unknown code. That wording says the site may not have opened
    // and does not claim that nothing was taken.
    const struct {
        const char* code;
        QString text;
        bool askAgain;
    } cases[] = {
        {"intent_expired", "That price ran out. Ask again for a fresh one.", true},
        {"intent_unknown", "That price ran out. Ask again for a fresh one.", true},
        {"intent_used", "That payment is already done.", false},
        {"price_changed", "The price changed. Check the new one before you pay.", false},
        {"bad_grant", "Said the server.", false},
        {"os_auth_cancelled", "Said the server.", true},
        {"insufficient_balance", nothing, false},
        // The buying guard's key refusals name the site and carry the guard's sentence.
        {"os_key_changed", "YouTube may not have opened: Said the server.", false},
        {"os_key_unavailable", "YouTube may not have opened: Said the server.", false},
        {"os_key_root", "YouTube may not have opened: Said the server.", false},
        {"Intent_Expired", "YouTube may not have opened: Said the server.", false},
        {"server_down", "YouTube may not have opened: Said the server.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        auto backend = std::make_shared<Refusing>();
        backend->error.code = c.code;
        FlowWorld w(backend);
        w.priced();
        w.clocks.advance(5);
        ASSERT_TRUE(w.flow->yes());
        w.answered();
        ASSERT_TRUE(w.failed());
        EXPECT_EQ(w.failed()->text, c.text);
        EXPECT_EQ(w.failed()->askAgain, c.askAgain);
        EXPECT_EQ(w.flow->phase().kind, SpendFlow::Phase::Kind::notice);
    }
}

// An early refusal holds yes a little longer and asks the question again;
// the hold never brings an unlock forward.
TEST(SpendFlowTest, TooEarlyHoldsTheUnlock)
{
    // retryInMs is used first when it is above zero, then retryIn, then one second. The result is
    // kept between 1 and 120 seconds: 2500 ms gives 2.5, 600 s gives 120 and 0.2 s gives 1.
    const struct {
        std::optional<double> retryInMs;
        std::optional<double> retryIn;
        double hold;
    } cases[] = {{2500, {}, 2.5}, {0, 3, 3}, {{}, {}, 1}, {{}, 600, 120}, {{}, 0.2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hold);
        auto backend = std::make_shared<Refusing>();
        backend->error.code = "too_early";
        backend->error.retryInMs = c.retryInMs;
        backend->error.retryIn = c.retryIn;
        FlowWorld w(backend);
        w.priced();
        const double shownUp = w.flow->shownUptime();
        w.clocks.advance(5);
        ASSERT_TRUE(w.flow->yes());
        ASSERT_TRUE(nv::test::waitUntil([&] { return w.flow->noticePhase().isQuestion(); }, 10000));
        // The hold counts from the refused press, five seconds after showing: shown at 100 with a
        // hold of 2.5, yes unlocks at 107.5.
        EXPECT_DOUBLE_EQ(*w.flow->notice()->unlockUptime, std::max(shownUp + 5, shownUp + 5 + c.hold));
        EXPECT_NEAR(w.flow->lockLeft(), c.hold, 1e-9);
        EXPECT_FALSE(w.flow->yes());
        // The hold moves no lapse: the offer still ends 120 seconds after showing.
        w.clocks.advance(c.hold);
        // 5 + 3 = 8 is well before the lapse, so the second press pays; 5 + 120 = 125 is past it,
        // so that press is turned down.
        const bool inTime = 5 + c.hold < 120;
        EXPECT_EQ(w.flow->yes(), inTime);
        w.answered();
        EXPECT_EQ(backend->spends, inTime ? 2 : 1);
    }
}

TEST(SpendFlowTest, AskingAgainBringsAFreshIntentForTheSameItem)
{
    FlowWorld w;
    w.priced("minutes.30");
    const QString first = w.flow->intent()->id;
    w.flow->askAgain();
    ASSERT_TRUE(nv::test::waitUntil([&] { return w.flow->phase().kind == SpendFlow::Phase::Kind::notice; }, 10000));
    // The id tells the new offer from the first one, since both show the same phase and item.
    EXPECT_NE(w.flow->intent()->id, first);
    EXPECT_EQ(w.flow->intent()->item, "minutes.30");
    EXPECT_EQ(w.sent("intent"), 2);
}
