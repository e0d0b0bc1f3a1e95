// The limits section's content, and the desk against the engine stand-in
// over real sockets.
#include "core/l10n/NVLanguage.h"
#include "core/l10n/NVText.h"
#include "core/money/LimitsData.h"
#include "core/money/MoneyDates.h"
#include "core/wallet/MoneyStore.h"
#include "core/wallet/WalletLimitsDesk.h"
#include "support/SimEngine.h"
#include "support/TempDir.h"
#include "tools/engine-sim/SimWorld.h"
#include "support/Patience.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

namespace {

const QString en = QStringLiteral("en");

// The day has a cap of 10000 and no limit of its own, while the month has its own limit of 70000
// under a cap of 100000. 70000 is deliberately absent from the month's options, so the rows can be
// checked with and without a selected choice.
WalletInfo limitsWallet()
{
    WalletInfo w;
    w.currency = {QStringLiteral("INR"), 2, QStringLiteral("₹")};
    w.limits.dayCapMinor = 10000;
    w.limits.dayOptions = {5000, 10000, 20000};
    w.limits.monthlyCapMinor = 100000;
    w.limits.monthlyLimitMinor = 70000;
    w.limits.monthOptions = {50000, 100000};
    return w;
}

QList<bool> selected(const LimitsData::Row& row)
{
    QList<bool> out;
    for (const LimitsData::Choice& c : row.choices)
        out << c.selected;
    return out;
}

// Member order matters: the world is built on the engine's folder, the store is given a pointer to
// prefs and the desk a reference to the store. Members are destroyed in reverse, so the desk goes
// before the store and the store before prefs.
struct DeskWorld {
    test::SimEngine engine;
    sim::SimWorld world{engine.folder().path()};
    test::TempDir dir;
    Prefs prefs{dir.filePath("prefs.json")};
    std::unique_ptr<MoneyStore> store;
    std::unique_ptr<WalletLimitsDesk> desk;
    QStringList announced;

    DeskWorld()
    {
        world.install(engine.sim());
        world.setWalletPage(true);
        MoneyStore::Options o;
        o.prefs = &prefs;
        store = std::make_unique<MoneyStore>(o);
        desk = std::make_unique<WalletLimitsDesk>(*store);
        desk->setAnnouncer([this](const QString& text) { announced << text; });
        load();
    }
    // Kept apart from the constructor because ASSERT macros return from the function they stand in
    // and don't compile in a constructor. A failure here ends only this function, and the test
    // body still runs.
    void load()
    {
        bool done = false;
        store->load(true, [&] { done = true; });
        ASSERT_TRUE(nv::test::waitUntil([&] { return done; }, 10000));
        ASSERT_TRUE(store->wallet());
    }
    // Returns once the desk has called back, so a test can read the status, the announcements and
    // the stored wallet on the next line. It passes the wallet as the store holds it now,
    // including what earlier choices changed.
    void choose(WalletLimitsDesk::Kind kind, qint64 minor)
    {
        bool done = false;
        desk->choose(kind, minor, *store->wallet(), [&] { done = true; });
        ASSERT_TRUE(nv::test::waitUntil([&] { return done; }, 10000));
    }
    // Counts only the limits operation, so the wallet load in the constructor doesn't disturb the
    // expected numbers.
    int sent()
    {
        int n = 0;
        for (const sim::Request& r : engine.sim().requests())
            n += r.action == u"wallet" && r.op == u"limits";
        return n;
    }
    QString money(qint64 minor) const { return store->wallet()->currency.text(minor); }
};

} // namespace

TEST(WalletLimitsDeskTest, RowsShowTheLimitInForceAndTheChoices)
{
    // With no limit of its own the day row shows the cap, 10000, which is the second option. The
    // month row shows 70000 rather than the cap, and since neither 50000 nor 100000 equals it, no
    // choice is selected.
    WalletInfo w = limitsWallet();
    LimitsData d = LimitsData::make(w, en);
    EXPECT_EQ(d.day.current, w.currency.text(10000));
    EXPECT_EQ(selected(d.day), (QList<bool>{false, true, false}));
    EXPECT_EQ(d.month.current, w.currency.text(70000));
    EXPECT_EQ(selected(d.month), (QList<bool>{false, false}));
    EXPECT_FALSE(d.day.pending);
    EXPECT_EQ(d.title, nv::tr(QStringLiteral("settings.spendLimits"), inLanguage(en)));

    // A waiting raise needs its amount and its day; each row stands alone.
    const QDateTime at(QDate(2026, 4, 2), QTime(12, 0), QTimeZone::utc());
    w.limits.pendingDayLimitMinor = 20000;
    // This is not the date the day row reads: with 20000 waiting but pendingDayAt still empty, the
    // row shows nothing pending.
    w.limits.pendingAt = at;
    w.limits.dayOptions.clear();
    d = LimitsData::make(w, en);
    EXPECT_FALSE(d.day.pending);
    EXPECT_FALSE(d.month.pending);
    EXPECT_TRUE(d.day.choices.isEmpty());
    w.limits.pendingDayAt = at;
    EXPECT_EQ(LimitsData::make(w, en).day.pending,
              nv::tr(QStringLiteral("settings.spendPending"), w.currency.text(20000), MoneyDates::dayMonth(at, en),
                     inLanguage(en)));
}

TEST(WalletLimitsDeskTest, TheAmountInForceSendsNothing)
{
    DeskWorld w;
    const qint64 inForce = w.store->wallet()->limits.dayInForce();
    w.choose(WalletLimitsDesk::Kind::day, inForce);
    EXPECT_EQ(w.sent(), 0);
    EXPECT_EQ(w.desk->status(), "");
    EXPECT_TRUE(w.announced.isEmpty());
}

TEST(WalletLimitsDeskTest, ALoweringAppliesAndTheRowsFollow)
{
    DeskWorld w;
    w.choose(WalletLimitsDesk::Kind::day, 5000);
    EXPECT_EQ(w.sent(), 1);
    EXPECT_FALSE(w.desk->busy());
    EXPECT_EQ(w.desk->status(), nv::tr(QStringLiteral("toast.spendLower"), w.money(5000)));
    // Exactly one announcement, with the same words as the status.
    EXPECT_EQ(w.announced, QStringList{w.desk->status()});
    EXPECT_EQ(w.store->wallet()->limits.dayLimitMinor, 5000);
    EXPECT_EQ(LimitsData::make(*w.store->wallet(), en).day.current, w.money(5000));
}

TEST(WalletLimitsDeskTest, ARaiseWaitsAndPickingTheLimitInForceIsSentWhileItDoes)
{
    DeskWorld w;
    w.choose(WalletLimitsDesk::Kind::day, 5000);
    // The lowering to 5000 comes first so that 20000 is certain to be a raise. Until its day
    // comes, 5000 stays in force and 20000 is held only as pending.
    w.choose(WalletLimitsDesk::Kind::day, 20000);
    const WalletLimits& l = w.store->wallet()->limits;
    ASSERT_TRUE(l.pendingDayAt);
    EXPECT_EQ(l.pendingDayLimitMinor, 20000);
    EXPECT_EQ(l.dayLimitMinor, 5000);
    EXPECT_EQ(w.desk->status(), nv::tr(QStringLiteral("toast.spendRaise"), w.money(20000),
                                       MoneyDates::dayMonth(*l.pendingDayAt, NVLanguage::current())));
    EXPECT_TRUE(LimitsData::make(*w.store->wallet(), en).day.pending);

    // The month's status words follow the month alone.
    w.choose(WalletLimitsDesk::Kind::month, 50000);
    EXPECT_EQ(w.desk->status(), nv::tr(QStringLiteral("toast.spendLower"), w.money(50000)));

    // With the raise waiting, the amount in force goes out and undoes it.
    w.choose(WalletLimitsDesk::Kind::day, 5000);
    // The four are day 5000, day 20000, month 50000 and day 5000 again. Without a waiting raise
    // the last one would not be sent, as it equals the limit in force.
    EXPECT_EQ(w.sent(), 4);
    EXPECT_FALSE(w.store->wallet()->limits.pendingDayAt);
}

TEST(WalletLimitsDeskTest, RefusalsAreWorded)
{
    DeskWorld w;
    w.choose(WalletLimitsDesk::Kind::day, 99'999'999);
    EXPECT_EQ(w.desk->status(), nv::tr(QStringLiteral("settings.spendNote2")));
    // Scripted only after the fixture has loaded its wallet. The reply's message, not its error
    // code, ends up in the status text.
    w.engine.sim().setReply(QStringLiteral("wallet"), QStringLiteral("limits"),
                            QJsonObject{{"ok", false}, {"error", "server_down"}, {"message", "The server is away."}});
    w.choose(WalletLimitsDesk::Kind::day, 5000);
    EXPECT_EQ(w.desk->status(), nv::tr(QStringLiteral("spend.failedNothingTaken"), QStringLiteral("The server is away.")));
    EXPECT_EQ(w.announced.size(), 2);
}

TEST(WalletLimitsDeskTest, OneChangeAtATime)
{
    DeskWorld w;
    bool first = false, second = false;
    // Called directly rather than through the fixture's choose, which would wait for the answer
    // and leave no moment at which the desk is busy.
    w.desk->choose(WalletLimitsDesk::Kind::day, 5000, *w.store->wallet(), [&] { first = true; });
    EXPECT_TRUE(w.desk->busy());
    w.desk->choose(WalletLimitsDesk::Kind::day, 6000, *w.store->wallet(), [&] { second = true; });
    // No wait stands before this check: a choice made while busy is dropped and its callback runs
    // before choose returns. A callback therefore means the call is finished, not that the limit
    // changed.
    EXPECT_TRUE(second);
    ASSERT_TRUE(nv::test::waitUntil([&] { return first; }, 10000));
    EXPECT_EQ(w.sent(), 1);
    EXPECT_EQ(w.store->wallet()->limits.dayLimitMinor, 5000);
}
