/*
 * Tests the desk behind the settings that turn buying off or ask for each payment to be confirmed.
 * World joins a live backend to the simulated engine, so a change travels through the real request
 * code and comes back as a record, a toast and a wallet line. Tests about timing and the key flag
 * use a hand-made backend of lambdas instead, which lets them hold back a read or swap the reply.
 * Refreshes and changes finish later, so the tests wait for a visible effect before they check.
 */
#include "core/kit/NVToastCenter.h"
#include "core/wallet/BuyingGuardDesk.h"
#include "core/wallet/LiveMoneyBackend.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/SimWorld.h"
#include "support/Patience.h"

#include <QSemaphore>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// The order of members matters: the simulated world takes its folder from the engine, and the
// desk, declared last, is destroyed before the toast centre it points to.
struct World {
    test::SimEngine engine;
    sim::SimWorld world{engine.folder().path()};
    NVToastCenter toasts;
    std::unique_ptr<BuyingGuardDesk> desk;

    World()
    {
        world.install(engine.sim());
        BuyingGuardDesk::Backend b = BuyingGuardDesk::Backend::live();
        b.toasts = &toasts;
        desk = std::make_unique<BuyingGuardDesk>(b);
    }
    void refreshNow()
    {
        // A fresh read is known by the growing count. That tells only that the request arrived, so
        // the event loop runs a little longer for the desk to publish the answer.
        const int before = guardReads();
        desk->refresh();
        ASSERT_TRUE(nv::test::waitUntil([&] { return guardReads() > before; }, 10000));
        QTest::qWait(50);
    }
    void changeNow(std::optional<bool> buyingOff, std::optional<bool> osAuth)
    {
        desk->change(buyingOff, osAuth);
        // busy() must be true as soon as change() returns, otherwise the wait below could end
        // before the change had begun. A failed ASSERT here leaves this helper, not the test that
        // called it.
        ASSERT_TRUE(desk->busy());
        ASSERT_TRUE(nv::test::waitUntil([&] { return !desk->busy(); }, 10000));
    }
    int guardReads()
    {
        int n = 0;
        // Changes use the same op as reads, so they are counted as well.
        for (const sim::Request& r : engine.sim().requests())
            n += r.op == u"guard";
        return n;
    }
};

} // namespace

TEST(BuyingGuardDeskTest, TurnsBuyingOffAndOnAgainstTheStandIn)
{
    World w;
    // Before the first read there is no record, and so no wallet line either, rather than a guess
    // that buying is on.
    EXPECT_FALSE(w.desk->info());
    EXPECT_FALSE(w.desk->walletLine());
    w.refreshNow();
    ASSERT_TRUE(w.desk->info());
    EXPECT_FALSE(w.desk->info()->buyingOff);

    w.changeNow(true, std::nullopt);
    EXPECT_TRUE(w.desk->info()->buyingOff);
    ASSERT_TRUE(w.toasts.current());
    EXPECT_EQ(w.toasts.current()->lead, "Saved.");
    EXPECT_EQ(w.toasts.current()->text, "Buying is off on this computer now.");
    EXPECT_EQ(w.desk->walletLine(), "Buying is off on this computer. You chose this in Settings.");
    // The switch travels as the text "1", since request items are strings.
    EXPECT_EQ(w.engine->requests().last().items.value("buying_off"), "1");

    // The server now refuses payments from here.
    EXPECT_EQ(LiveMoneyBackend().topup("topup.100", std::nullopt).error().code, "buying_off");
    w.changeNow(false, std::nullopt);
    EXPECT_FALSE(w.desk->info()->buyingOff);
    EXPECT_EQ(w.toasts.current()->text, "Buying is on.");
    EXPECT_FALSE(w.desk->walletLine());
    EXPECT_TRUE(LiveMoneyBackend().topup("topup.100", std::nullopt).ok());
}

TEST(BuyingGuardDeskTest, AskingForTheKeyHereIsRefusedPlainly)
{
    World w;
    w.refreshNow();
    // Remembered so that the check at the end covers just the requests made by this change.
    const int sent = w.engine->requests().size();
    w.changeNow(std::nullopt, true);
    ASSERT_TRUE(w.toasts.current());
    EXPECT_EQ(w.toasts.current()->glyph, NVStateGlyphKind::warning);
    EXPECT_EQ(w.toasts.current()->lead, "Nothing changed.");
    EXPECT_EQ(w.toasts.current()->text,
              "This computer has no hardware key to confirm payments with. Use \u201cTurn off buying\u201d instead.");
    EXPECT_FALSE(w.desk->info()->osAuth);
    // Only the guard was read; no change was sent without a key.
    for (qsizetype i = sent; i < w.engine->requests().size(); ++i)
        EXPECT_FALSE(w.engine->requests()[i].items.contains("os_auth"));
}

TEST(BuyingGuardDeskTest, OnlyTheNewestAnswerIsPublished)
{
    // Shared with the pool's threads, which may outlive a failed check.
    struct Gate {
        // Holds back the first read until the test lets it answer.
        QSemaphore firstMayAnswer;
        std::atomic<int> reads{0};
        std::atomic<int> sets{0};
    };
    const auto gate = std::make_shared<Gate>();
    struct Release {
        std::shared_ptr<Gate> gate;
        // Lets the blocked read go even when an ASSERT ends the test early. After a normal run
        // this is one more permit that nobody takes.
        ~Release() { gate->firstMayAnswer.release(); }
    } release{gate};
    const auto guard = [](bool off) {
        return ControlReply{200, QJsonObject{{"ok", true}, {"guard", QJsonObject{{"buying_off", off}, {"os_auth", false}}}}};
    };
    BuyingGuardDesk::Backend b;
    b.read = [gate, guard] {
        // The first read is slow and holds the old record.
        if (gate->reads.fetch_add(1) == 0) {
            gate->firstMayAnswer.acquire();
            return guard(false);
        }
        return guard(true);
    };
    b.set = [gate](std::optional<bool>, std::optional<bool>) -> Result<WalletGuardInfo, MoneyError> {
        ++gate->sets;
        WalletGuardInfo info;
        info.buyingOff = true;
        return info;
    };
    b.keyAvailable = [] { return false; };
    b.publicKey = [] { return std::nullopt; };
    b.engineVersion = [] { return qint64(60); };
    NVToastCenter toasts;
    b.toasts = &toasts;
    BuyingGuardDesk desk(b);

    desk.refresh();
    // The second refresh may start only once the first read is under way; otherwise the newer one
    // could become the slow read and the test would prove nothing.
    ASSERT_TRUE(nv::test::waitUntil([&] { return gate->reads.load() == 1; }, 5000));
    desk.refresh();
    ASSERT_TRUE(nv::test::waitUntil([&] { return desk.info().has_value(); }, 5000));
    EXPECT_TRUE(desk.info()->buyingOff);
    // The old answer, with buying on, arrives after the newer one. The pause gives it time to
    // reach the desk, which must still show buying off.
    gate->firstMayAnswer.release();
    QTest::qWait(100);
    EXPECT_TRUE(desk.info()->buyingOff);

    // Two flips in a row send one change.
    desk.change(false, std::nullopt);
    // The first change is still in flight, so this one is dropped, not queued.
    desk.change(false, std::nullopt);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !desk.busy(); }, 5000));
    EXPECT_EQ(gate->sets.load(), 1);
}

TEST(BuyingGuardDeskTest, KeyUpdateFlag)
{
    BuyingGuardDesk::Backend b;
    // The reply and the version are captured by reference, so the test steers the next read by
    // changing them between two refreshes.
    std::optional<ControlReply> reply;
    qint64 version = 55;
    b.read = [&] { return reply.value_or(ControlReply{}); };
    b.keyAvailable = [] { return true; };
    b.publicKey = [] { return QStringLiteral("Bmine"); };
    b.engineVersion = [&] { return version; };
    BuyingGuardDesk desk(b);
    const auto refreshed = [&] {
        bool seen = false;
        QObject::connect(&desk, &BuyingGuardDesk::changed, &desk, [&] { seen = true; });
        desk.refresh();
        EXPECT_TRUE(nv::test::waitUntil([&] { return seen; }, 5000));
        // seen lives only as long as this call. Without the disconnect, a later signal would write
        // to a variable that no longer exists.
        desk.disconnect();
    };

    // A root-key refusal raises it; an engine older than 56 takes it down again.
    desk.noteRootKeyRefusal();
    EXPECT_TRUE(desk.needsOsKey());
    reply = ControlReply{200, QJsonObject{{"ok", true},
                                          {"guard", QJsonObject{{"buying_off", false}, {"os_auth", true}, {"os_key_root", true},
                                                                {"os_key", "Bother"}}}}};
    refreshed();
    EXPECT_FALSE(desk.needsOsKey());
    // The record is the same as before; the version alone moves from 55 to 56, and now the
    // root-registered key that differs from this computer's raises the flag.
    version = 56;
    refreshed();
    EXPECT_TRUE(desk.needsOsKey());
    // A read that fails hides the section and leaves the flag.
    reply.reset();
    refreshed();
    EXPECT_FALSE(desk.info());
    EXPECT_TRUE(desk.needsOsKey());
}

TEST(BuyingGuardDeskTest, Outcomes)
{
    // A Monday. Noon UTC is still 21 December in time zones from twelve hours behind to just under
    // twelve ahead.
    const QDateTime when(QDate(2026, 12, 21), QTime(12, 0), Qt::UTC);
    WalletGuardInfo off;
    off.buyingOff = true;
    WalletGuardInfo pending = off;
    pending.buyingOnAt = when;
    WalletGuardInfo os;
    os.osAuth = true;
    WalletGuardInfo osPending = os;
    osPending.osAuthOffAt = when;
    // The text follows the record that came back, not the wish alone: turning buying on gives
    // "Buying is on." for an empty record but a date when buyingOnAt is set. Without a buyingOff
    // value the confirmation switch is described instead.
    const struct {
        WalletGuardInfo info;
        std::optional<bool> buyingOff;
        QString text;
    } cases[] = {
        {off, true, "Buying is off on this computer now."},
        {pending, false, "Buying comes back on Monday 21 December."},
        {WalletGuardInfo{}, false, "Buying is on."},
        {os, std::nullopt, "Every payment asks to be confirmed now."},
        {osPending, std::nullopt, "Payments stop asking to be confirmed on Monday 21 December."},
        {off, std::nullopt, "Payments aren't confirmed with a hardware key."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuyingGuardDesk::outcome(c.info, c.buyingOff, std::nullopt), c.text);
}
