// The money store against the engine stand-in over real sockets, with the
// checkout opener and the purchase following's timer in the test's hands.
#include "core/wallet/CheckoutOpener.h"
#include "core/wallet/MoneyStore.h"
#include "support/FakeClock.h"
#include "support/FakeUrlOpener.h"
#include "support/SimEngine.h"
#include "support/TempDir.h"
#include "tools/engine-sim/SimWorld.h"
#include "support/Patience.h"

#include <QJsonArray>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace nv;

namespace {

// A check that the store wanted to run later: how long it asked to wait, and what to run then.
struct Waiting {
    double seconds = 0;
    std::function<void()> work;
};

// The lambdas given to the store hold this object's address, so it must stay where it was built.
// store is declared last and is therefore destroyed first, while the prefs, the engine and the
// lists it uses still exist.
struct StoreWorld {
    test::SimEngine engine;
    sim::SimWorld world{engine.folder().path()};
    test::TempDir dir;
    Prefs prefs{dir.filePath("prefs.json")};
    QList<QUrl> opened;
    // What the opener reports back: true means that the browser took the page.
    bool opens = true;
    QList<Waiting> waits;
    std::unique_ptr<MoneyStore> store;

    StoreWorld()
    {
        world.install(engine.sim());
        MoneyStore::Options o;
        // Notes the address and answers at once, inside the call, so no test has to wait for a
        // browser.
        o.openURL = [this](const QUrl& url, std::function<void(bool)> done) {
            opened << url;
            done(opens);
        };
        // Keeps the work instead of starting a timer. Waits of up to 120 seconds then cost
        // nothing, and a test decides when each check runs.
        o.scheduler = [this](double seconds, QObject*, std::function<void()> work) { waits.append({seconds, work}); };
        o.prefs = &prefs;
        store = std::make_unique<MoneyStore>(o);
    }

    // Counts what reached the engine, not what the store was asked to do, so a press that the
    // store turned down doesn't show up here.
    int count(const QString& op)
    {
        int n = 0;
        for (const sim::Request& r : engine.sim().requests())
            n += r.action == u"wallet" && r.op == op;
        return n;
    }
    void loadNow(bool force = true)
    {
        bool done = false;
        // The answer comes back over a socket, so the event loop has to run until the callback has
        // fired.
        store->load(force, [&] { done = true; });
        ASSERT_TRUE(nv::test::waitUntil([&] { return done; }, 10000));
    }
    QString topupNow(const QString& item = "topup.100")
    {
        bool done = false;
        // The outcome is ignored here. A top-up that failed before a purchase was noted shows as
        // an empty id, which callers can check.
        store->topup(item, std::nullopt, [&](const std::optional<MoneyError>&) { done = true; });
        // ASSERT_TRUE can't be used in a function that returns a value, because it leaves with a
        // plain return.
        EXPECT_TRUE(nv::test::waitUntil([&] { return done; }, 10000));
        return store->pendingPurchase().value_or(QString());
    }
    // Once the last answer has been taken, runs the check it scheduled.
    void nextCheck(double expectedWait)
    {
        ASSERT_TRUE(nv::test::waitUntil([&] { return !waits.isEmpty(); }, 10000));
        // Taken off the list before it runs, so whatever is in the list afterwards was scheduled
        // by this check or a later one.
        const Waiting next = waits.takeFirst();
        EXPECT_EQ(next.seconds, expectedWait);
        next.work();
    }
};

// Collects what the store says while it follows a purchase. The callbacks keep a pointer to this
// object, so it must outlive the following.
struct Told {
    QStringList shown;
    QStringList checking;
    MoneyStore::Message show()
    {
        return [this](const QString& lead, const QString& text) { shown << lead + " | " + text; };
    }
    MoneyStore::Message check()
    {
        // Keeps the lead alone: the tests compare that, and count how often it was said.
        return [this](const QString& lead, const QString&) { checking << lead; };
    }
};

} // namespace

TEST(MoneyStoreTest, ATopUpIsOpenedFollowedPaidAndShown)
{
    StoreWorld w;
    w.loadNow();
    ASSERT_TRUE(w.store->wallet());
    EXPECT_EQ(w.store->wallet()->balanceMinor, 50000);
    ASSERT_TRUE(w.store->pricing());
    ASSERT_EQ(w.store->pricing()->topups().size(), 2);

    // Buys the first item of the loaded price list, so the top-up and the amounts checked below
    // belong together.
    const QString id = w.topupNow(w.store->pricing()->topups()[0].item);
    ASSERT_FALSE(id.isEmpty());
    ASSERT_EQ(w.opened.size(), 1);
    EXPECT_EQ(w.opened[0].host(), "pay.example.com");

    // The browser comes back before the payment is through.
    Told told;
    w.store->followPurchase(w.store->wallet()->currency, told.show(), told.check());
    // The first question goes out at once, without the scheduler, and its "pending" answer brings
    // up the message.
    ASSERT_TRUE(nv::test::waitUntil([&] { return !told.checking.isEmpty(); }, 10000));
    EXPECT_EQ(told.checking, QStringList{"Still checking your payment."});
    EXPECT_TRUE(w.store->checkingPurchase());
    w.nextCheck(5);
    // Waits for the second "pending" answer before the purchase is paid. Paying earlier could let
    // that check see "paid" already and end the following too soon.
    ASSERT_TRUE(nv::test::waitUntil([&] { return !w.waits.isEmpty(); }, 10000));
    EXPECT_TRUE(told.shown.isEmpty());

    ASSERT_TRUE(w.world.payPurchase(id));
    // This is the check that finds the purchase paid.
    w.nextCheck(10);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !told.shown.isEmpty(); }, 10000));
    // The credit of 10000 reads as ₹100, and the new balance of 60000 as ₹600.
    EXPECT_TRUE(told.shown[0].contains("₹100")) << told.shown[0].toStdString();
    EXPECT_TRUE(told.shown[0].contains("₹600")) << told.shown[0].toStdString();
    // The message about checking was given once, though two answers were "pending".
    EXPECT_EQ(told.checking.size(), 1);
    EXPECT_FALSE(w.store->checkingPurchase());
    // Once the purchase is settled its note is gone, so coming back to the app again would not
    // follow it a second time.
    EXPECT_FALSE(w.store->pendingPurchase());
    EXPECT_TRUE(w.waits.isEmpty());

    // No load was asked for since the payment: the following itself has brought in the new balance
    // and the statement.
    EXPECT_EQ(w.store->wallet()->balanceMinor, 60000);
    ASSERT_FALSE(w.store->rows().isEmpty());
    EXPECT_EQ(w.store->rows()[0].kind, "topup");
    EXPECT_EQ(w.store->rows()[0].purchaseID, id);
}

TEST(MoneyStoreTest, FollowingEndsOnItsOwnTerms)
{
    StoreWorld w;
    // Nothing noted: no following, no message, no request.
    Told none;
    w.store->followPurchase(MoneyCurrency(), none.show(), none.check());
    // Gives a request that should not be sent the time to show up; without the pause the count
    // could be 0 just because it was read too early.
    QTest::qWait(50);
    EXPECT_EQ(w.count("purchase"), 0);
    EXPECT_TRUE(none.checking.isEmpty());

    // A purchase that stays pending is asked about on the whole schedule, then left.
    const QString id = w.topupNow();
    Told told;
    w.store->followPurchase(MoneyCurrency(), told.show(), told.check());
    ASSERT_TRUE(nv::test::waitUntil([&] { return w.waits.size() == 1; }, 10000));
    // Six waits, one after the other. nextCheck waits until the list is filled again, so each
    // answer is in before the next check runs.
    for (const double wait : {5.0, 10.0, 15.0, 30.0, 60.0, 120.0})
        w.nextCheck(wait);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !w.store->checkingPurchase(); }, 10000));
    // One question at once and six after the waits.
    EXPECT_EQ(w.count("purchase"), 7);
    EXPECT_TRUE(w.waits.isEmpty());
    EXPECT_EQ(told.checking.size(), 1);
    EXPECT_TRUE(told.shown.isEmpty());
    EXPECT_FALSE(w.store->checkingPurchase());
    // Giving up is not an end to the purchase: the note stays, so a later return can follow it
    // again, as the next step does.
    EXPECT_EQ(w.store->pendingPurchase(), id);

    // A second return overtakes the first: the older one stops quietly.
    Told first, second;
    w.store->followPurchase(MoneyCurrency(), first.show(), first.check());
    ASSERT_TRUE(nv::test::waitUntil([&] { return w.waits.size() == 1; }, 10000));
    w.store->followPurchase(MoneyCurrency(), second.show(), second.check());
    // The first following has its check in the list already, so a size of 2 means that the second
    // one has been answered too.
    ASSERT_TRUE(nv::test::waitUntil([&] { return w.waits.size() == 2; }, 10000));
    // The list is in the order of scheduling, so the first entry belongs to the overtaken
    // following.
    const Waiting stale = w.waits.takeFirst();
    // Counted before the old check runs, so that one more request from it would be noticed.
    const int asked = w.count("purchase");
    stale.work();
    QTest::qWait(50);
    EXPECT_EQ(w.count("purchase"), asked);
    // The older one must not switch off the state that the newer one is still using.
    EXPECT_TRUE(w.store->checkingPurchase());

    // Sign-out ends the newer one at its next look.
    w.store->clear();
    // No waiting is needed: the check sees that the account is gone and ends inside this call,
    // without asking the engine.
    w.waits.takeFirst().work();
    EXPECT_FALSE(w.store->checkingPurchase());
    EXPECT_EQ(w.count("purchase"), asked);
}

TEST(MoneyStoreTest, ARefundComesBackOnce)
{
    StoreWorld w;
    const QString id = w.topupNow();
    // A refund needs a purchase that was paid, and the world's balance has to hold the 10000
    // before they can be taken back.
    ASSERT_TRUE(w.world.payPurchase(id));
    w.loadNow();
    EXPECT_EQ(w.store->wallet()->balanceMinor, 60000);

    // Starts out with an error in it, so an empty outcome later proves that the callback reported
    // success and was not merely left out.
    std::optional<MoneyError> outcome = MoneyError("unset", "");
    bool done = false;
    RefundOffer offer;
    offer.purchaseID = id;
    ASSERT_TRUE(w.store->refund(offer, [&](const std::optional<MoneyError>& e) {
        outcome = e;
        done = true;
    }));
    ASSERT_TRUE(nv::test::waitUntil([&] { return done; }, 10000));
    EXPECT_FALSE(outcome);
    EXPECT_TRUE(w.store->keptOffers().contains(id));
    // By the time the callback runs, the balance and the statement have been refreshed: 60000 -
    // 10000.
    EXPECT_EQ(w.store->wallet()->balanceMinor, 50000);
    EXPECT_EQ(w.store->rows()[0].kind, "refund");
    EXPECT_TRUE(w.store->status().isEmpty());

    done = false;
    // The store sends a refund again for an offer it has already kept. It is the engine that
    // refuses it.
    ASSERT_TRUE(w.store->refund(offer, [&](const std::optional<MoneyError>& e) {
        outcome = e;
        done = true;
    }));
    ASSERT_TRUE(nv::test::waitUntil([&] { return done; }, 10000));
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->code, "not_refundable");
    // The status tells the user that no money moved, and the balance below bears that out.
    EXPECT_TRUE(w.store->status().startsWith("That didn't go through, and nothing was taken: "));
    EXPECT_EQ(w.world.balance(), 50000);
}

TEST(MoneyStoreTest, SignOutDuringALoadShowsNothingOfTheOldAccount)
{
    StoreWorld w;
    bool done = false;
    // The answer can't be taken before the event loop runs, so clear() below is sure to come while
    // the load is open.
    w.store->load(true, [&] { done = true; });
    EXPECT_TRUE(w.store->loading());
    w.store->clear();
    EXPECT_FALSE(w.store->loading());
    // The caller's callback fires even though the load was given up; a view waiting for it would
    // hang otherwise.
    ASSERT_TRUE(nv::test::waitUntil([&] { return done; }, 10000));
    QTest::qWait(100);
    EXPECT_FALSE(w.store->wallet());
    EXPECT_TRUE(w.store->rows().isEmpty());
    // The load did not go on to the statement once the account was gone.
    EXPECT_EQ(w.count("history"), 0);
    // An abandoned load doesn't count as one, so the next account starts with no load time.
    EXPECT_FALSE(w.store->loadedAt().isValid());

    // The same for a statement page alone.
    done = false;
    w.store->loadRows(true, [&] { done = true; });
    w.store->clear();
    ASSERT_TRUE(nv::test::waitUntil([&] { return done; }, 10000));
    EXPECT_TRUE(w.store->rows().isEmpty());
    EXPECT_FALSE(w.store->rowsLoading());
}

// A second top-up would open a second checkout and a second refund would ask
// to move the same money again: each waits for the first answer. A limit
// change has no such guard: both go out, and both answers are applied.
TEST(MoneyStoreTest, DoublePressesOfMoneyMovesSendOneRequestAndLimitChangesAllGoOut)
{
    // The two moves with a guard in the store, each with the operation name that its requests
    // carry.
    const struct {
        MoneyStore::Kind kind;
        const char* op;
    } kinds[] = {{MoneyStore::Kind::topup, "topup"}, {MoneyStore::Kind::refund, "refund"}};
    for (const auto& k : kinds) {
        // A new world for each kind, so that counts and the busy state start from nothing.
        StoreWorld w;
        RefundOffer offer;
        offer.purchaseID = "pur_1";
        int answers = 0;
        // Returns whether the store accepted the press. answers counts callbacks whatever their
        // outcome, so a refused refund counts as well.
        const auto press = [&] {
            if (k.kind == MoneyStore::Kind::topup)
                return w.store->topup("topup.100", std::nullopt, [&](const auto&) { ++answers; });
            return w.store->refund(offer, [&](const auto&) { ++answers; });
        };
        EXPECT_TRUE(press()) << k.op;
        EXPECT_TRUE(w.store->busy(k.kind));
        // Turned down at once. The event loop has not run since the first press, so its answer
        // can't be in yet.
        EXPECT_FALSE(press()) << k.op;
        ASSERT_TRUE(nv::test::waitUntil([&] { return answers == 1; }, 10000)) << k.op;
        // Leaves time for a second answer or request that should not come.
        QTest::qWait(50);
        EXPECT_EQ(answers, 1) << k.op;
        EXPECT_EQ(w.count(k.op), 1) << k.op;
        EXPECT_FALSE(w.store->busy(k.kind));
        if (k.kind == MoneyStore::Kind::topup) {
            EXPECT_EQ(w.opened.size(), 1);
        }
        // Once the answer is in, the next press goes out.
        EXPECT_TRUE(press()) << k.op;
        // The callback refers to variables of this round, so the last answer is awaited before
        // they go away.
        ASSERT_TRUE(nv::test::waitUntil([&] { return answers == 2; }, 10000)) << k.op;
    }

    StoreWorld w;
    int answers = 0;
    // The second change is sent without waiting for the first. Dropping it would leave the user
    // with 500 after choosing 700.
    w.store->setLimits(LimitChange::set(500), LimitChange::keep(), [&](const auto&) { ++answers; });
    w.store->setLimits(LimitChange::set(700), LimitChange::keep(), [&](const auto&) { ++answers; });
    ASSERT_TRUE(nv::test::waitUntil([&] { return answers == 2; }, 10000));
    EXPECT_EQ(w.count("limits"), 2);
}

TEST(MoneyStoreTest, ACheckoutTheBrowserDidNotOpenIsSaidSo)
{
    StoreWorld w;
    // The application's own opener, with a desktop that takes nothing.
    test::FakeUrlOpener desktop;
    desktop.succeeds = false;
    // Without an opener in the options the store uses the application's own, which ends at the
    // fake desktop. It shares the prefs file object with w but is a store of its own.
    MoneyStore store(MoneyStore::Options{nullptr, {}, {}, &w.prefs});
    std::optional<MoneyError> outcome;
    bool done = false;
    store.topup("topup.100", std::nullopt, [&](const std::optional<MoneyError>& e) {
        outcome = e;
        done = true;
    });
    ASSERT_TRUE(nv::test::waitUntil([&] { return done; }, 10000));
    ASSERT_TRUE(outcome);
    // The engine had answered with a good checkout; it is the browser that failed, so the error
    // gets its own code.
    EXPECT_EQ(outcome->code, "browser_not_opened");
    EXPECT_EQ(outcome->message, "The payment page didn't open in your browser.");
    // The address travels with the error, so the page can still be offered to the user.
    ASSERT_TRUE(outcome->checkoutURL);
    EXPECT_EQ(outcome->checkoutURL->host(), "pay.example.com");
    // The purchase is noted although the page didn't open, because it exists at the engine and may
    // still be paid.
    EXPECT_TRUE(store.pendingPurchase());
    EXPECT_EQ(desktop.opened, QList<QUrl>{*outcome->checkoutURL});

    // Only pay pages the checkout rule takes reach the desktop.
    desktop.succeeds = true;
    desktop.opened.clear();
    const auto opens = [](const char* url) {
        // Stays empty if the callback isn't called before openCheckout returns, and that counts as
        // not opened.
        std::optional<bool> heard;
        Engine::openCheckout(QUrl(url), [&heard](bool o) { heard = o; });
        return heard.value_or(false);
    };
    EXPECT_TRUE(opens("http://localhost:8080/pay"));
    EXPECT_FALSE(opens("http://pay.example.com/c/1"));
    EXPECT_FALSE(opens("file:///etc/passwd"));
    // The list was cleared above, so this shows that the two refused addresses never got as far as
    // the desktop.
    EXPECT_EQ(desktop.opened, QList<QUrl>{QUrl("http://localhost:8080/pay")});
}

TEST(MoneyStoreTest, LoadsAndLocalNotes)
{
    // Stands before the store is built and goes after it, so the store's load times come from this
    // clock throughout.
    test::FakeClock clock;
    StoreWorld w;
    w.loadNow();
    EXPECT_EQ(w.count("get"), 1);
    // Unforced loads wait until the last one is more than 20 seconds old.
    clock.advance(20);
    // At exactly 20 seconds the last load is still fresh enough, and the callback comes without a
    // request.
    w.loadNow(false);
    EXPECT_EQ(w.count("get"), 1);
    // One millisecond more passes the limit.
    clock.advance(0.001);
    w.loadNow(false);
    EXPECT_EQ(w.count("get"), 2);

    // A failed wallet call still counts as a load.
    w.engine->setReply("wallet", "get", {{"ok", false}, {"code", "offline"}});
    clock.advance(30);
    w.loadNow(false);
    ASSERT_TRUE(w.store->error());
    // The failed call sets the error but leaves the last known balance in place.
    EXPECT_EQ(w.store->wallet()->balanceMinor, 50000);
    // Ten seconds after the failed load nothing is asked, so the count stays at 3. Otherwise an
    // engine that is offline would be asked again at each look.
    clock.advance(10);
    w.loadNow(false);
    EXPECT_EQ(w.count("get"), 3);

    // A balance below zero is shown as 0, and the spendable amount comes down with it.
    w.store->noteBalance(-5);
    EXPECT_EQ(w.store->wallet()->balanceMinor, 0);
    EXPECT_EQ(w.store->wallet()->spendableMinor, 0);
    // A noted balance is no load, and it takes away the time of the last one.
    EXPECT_FALSE(w.store->loadedAt().isValid());
    WalletInfo kept = *w.store->wallet();
    // Sets a spendable amount below the balance that is noted next. Noting 500 must not raise the
    // 300, since a higher balance doesn't say that more of it may be spent.
    kept.spendableMinor = 300;
    w.store->followKept(kept);
    w.store->noteBalance(500);
    EXPECT_EQ(w.store->wallet()->spendableMinor, 300);

    // Seen month summaries outlive a sign-out and are stored once each.
    w.store->summarySeen("2026-11");
    w.store->summarySeen("2026-10");
    w.store->summarySeen("2026-11");
    w.store->clear();
    EXPECT_EQ(w.store->summariesSeen().size(), 2);
    // Three notes make two entries, and they are stored in order of month, not in the order seen.
    EXPECT_EQ(w.prefs.list(MoneyStore::kSummariesSeenKey), (QJsonArray{"2026-10", "2026-11"}));
    // A new store on the same prefs starts with the same months, so they are really read back.
    EXPECT_EQ(MoneyStore(MoneyStore::Options{nullptr, {}, {}, &w.prefs}).summariesSeen().size(), 2);
    // With nothing loaded and no cursor, the statement covers any date.
    EXPECT_TRUE(w.store->statementCovers(QDateTime::currentDateTimeUtc()));
}

TEST(MoneyStoreTest, StatementPages)
{
    StoreWorld w;
    // Builds a statement reply. A null next leaves "next_before" out, which marks the last page.
    const auto page = [](QJsonArray items, const char* next) {
        QJsonObject reply{{"ok", true}, {"items", items}};
        if (next)
            reply.insert("next_before", next);
        return reply;
    };
    const QJsonObject r1{{"id", "r1"}, {"kind", "spend"}, {"at", 1'767'225'600}};
    // Has no "at", so it can't say how far back the statement goes.
    const QJsonObject r2{{"id", "r2"}, {"kind", "spend"}};
    const QJsonObject r3{{"id", "r3"}, {"kind", "topup"}, {"at", 1'700'000'000}};
    // true starts the statement over, false asks for the page after the rows already loaded.
    const auto fetch = [&](bool reset) {
        bool done = false;
        w.store->loadRows(reset, [&] { done = true; });
        EXPECT_TRUE(nv::test::waitUntil([&] { return done; }, 10000));
    };

    w.engine->setReply("wallet", "history", page({r1, r2}, "r2"));
    fetch(true);
    EXPECT_EQ(w.store->rows().size(), 2);
    // Undated rows never reach back; r1 is not before its own time.
    EXPECT_FALSE(w.store->statementCovers(QDateTime::fromSecsSinceEpoch(1'767'225'600, Qt::UTC)));

    // A next page repeating a row adds only the new ones.
    w.engine->setReply("wallet", "history", page({r2, r3}, nullptr));
    fetch(false);
    // 2 rows + 2 rows - 1 repeated = 3: r2 is on both pages and is kept once.
    ASSERT_EQ(w.store->rows().size(), 3);
    EXPECT_EQ(w.store->rows()[2].id, "r3");
    EXPECT_FALSE(w.store->rowsNext());
    // The cursor is the "next_before" of the first page, handed back as it came.
    EXPECT_EQ(w.engine->requests().last().items.value("before"), "r2");

    // Complete: nothing more is asked.
    const int asked = w.count("history");
    // With no cursor left the callback still fires, but no request is made.
    fetch(false);
    EXPECT_EQ(w.count("history"), asked);

    // A refused page keeps what was loaded.
    w.engine->setReply("wallet", "history", {{"ok", false}, {"error", QJsonObject{{"code", "x"}, {"message", "No statement."}}}});
    fetch(true);
    EXPECT_EQ(w.store->rowsError(), "No statement.");
    // The rows survive even a fetch that starts over: the old ones are replaced when a good page
    // arrives, not when it is asked for.
    EXPECT_EQ(w.store->rows().size(), 3);
}
