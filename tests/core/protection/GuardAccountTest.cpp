/*
 * Feeds a GuardState an account file, local notes such as a sign-out, and ping answers, and checks
 * which source wins at each moment. Store bundles the folder of engine files, a clock the tests
 * move by hand, the neighbouring desks' callbacks and a gated ping. Files and callbacks go in
 * before s.make(), because making the state already runs a first pass over them; later edits to a
 * file count from the next refresh(). Prefs::shared() and MoneyStore::shared() outlive a single
 * Store, so what a test writes there stays until it is removed.
 */
#include "support/GuardStore.h"
#include "support/Patience.h"

#include "core/base/Prefs.h"
#include "core/protection/DayKey.h"
#include "core/wallet/MoneyStore.h"
#include "core/widgets/NVDaysOnTrack.h"

#include <QJsonArray>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace nv;
using namespace nv::test::guard;

namespace {

// updatedAt decides whether the file beats a local note. The spendable amount (200) and the
// balance (250) differ, so a check for 250 fails if the two are mixed up.
QJsonObject linkedAccount(double updatedAt, const QString& device = QStringLiteral("M1"))
{
    return {{QStringLiteral("linked"), true},
            {QStringLiteral("device_id"), device},
            {QStringLiteral("updated_at"), updatedAt},
            {QStringLiteral("user"), QJsonObject{{QStringLiteral("email_masked"), QStringLiteral("a***@b.eu")}}},
            {QStringLiteral("wallet"),
             QJsonObject{{QStringLiteral("enabled"), true},
                         {QStringLiteral("spendable_minor"), 200},
                         {QStringLiteral("balance"), QJsonObject{{QStringLiteral("minor"), 250},
                                                                 {QStringLiteral("currency"), QStringLiteral("EUR")}}}}}};
}

// Without until the key is left out altogether, so such an adjustment names its day but no end
// time.
QJsonObject adjust(const QString& day, qint64 seconds, std::optional<double> until = {})
{
    QJsonObject o{{QStringLiteral("day"), day}, {QStringLiteral("kind"), QStringLiteral("reward")},
                  {QStringLiteral("seconds"), seconds}};
    if (until)
        o.insert(QStringLiteral("until"), *until);
    return o;
}

} // namespace

TEST(GuardAccountTest, APendingRecordStandsInUntilTheFileCatchesUpOrTwoMinutesPass)
{
    Store s;
    s.install();
    s.folder.json(QStringLiteral("account.json"), linkedAccount(T0 - 10));
    int cleared = 0;
    s.neighbours.clearAccountStore = [&] { ++cleared; };
    GuardState& g = s.make();
    ASSERT_TRUE(g.account().linked);
    ASSERT_TRUE(g.wallet());
    EXPECT_EQ(g.account().emailMasked, QStringLiteral("a***@b.eu"));

    // Signed out here while the engine's file still says linked.
    g.noteSignedOut();
    EXPECT_GT(cleared, 0);
    EXPECT_FALSE(g.account().linked);
    EXPECT_FALSE(g.account().emailMasked);
    EXPECT_FALSE(g.wallet());
    EXPECT_EQ(g.account().deviceID, QStringLiteral("M1")) << "the device id stays";

    // The file is dated before the sign-out, so only age can end the pending record: at 119
    // seconds it still stands, at 119 + 1 = 120 it is dropped.
    s.clock.advance(119);
    g.refresh();
    EXPECT_FALSE(g.account().linked);
    s.clock.advance(1);
    g.refresh();
    EXPECT_TRUE(g.account().linked) << "after two minutes the engine's file speaks again";

    // A file written exactly at the pending time wins.
    g.noteContactAdded(QStringLiteral("n***@c.eu"), std::nullopt);
    EXPECT_EQ(g.account().emailMasked, QStringLiteral("n***@c.eu"));
    // The clock has not moved since the note, so both carry the same time. The division turns
    // milliseconds into the seconds the file uses and keeps the fraction.
    s.folder.json(QStringLiteral("account.json"), linkedAccount(s.clock.now().toMSecsSinceEpoch() / 1000.0));
    g.refresh();
    EXPECT_EQ(g.account().emailMasked, QStringLiteral("a***@b.eu"));

    // A file without an update time never beats a young pending record.
    QJsonObject undated = linkedAccount(0);
    undated.remove(QStringLiteral("updated_at"));
    s.folder.json(QStringLiteral("account.json"), undated);
    g.noteContactAdded(std::nullopt, QStringLiteral("+49 *** 12"));
    // 100 seconds is still under the record's 120, so its age cannot be what decides here.
    s.clock.advance(100);
    g.refresh();
    EXPECT_EQ(g.account().phoneMasked, QStringLiteral("+49 *** 12"));
}

TEST(GuardAccountTest, TellsTheNeighbouringDesksOnlyOfChanges)
{
    Store s;
    s.install();
    QJsonObject file = linkedAccount(T0);
    // One device for each case: on, off with no start time, off since T0 - 100, and no protection
    // stated. M4's missing value must not be read as off.
    file.insert(QStringLiteral("devices"),
                QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("M1")}, {QStringLiteral("protection"), QStringLiteral("on")}},
                           QJsonObject{{QStringLiteral("id"), QStringLiteral("M2")}, {QStringLiteral("protection"), QStringLiteral("off")}},
                           QJsonObject{{QStringLiteral("id"), QStringLiteral("M3")}, {QStringLiteral("protection"), QStringLiteral("off")},
                                       {QStringLiteral("off_since"), T0 - 100}},
                           QJsonObject{{QStringLiteral("id"), QStringLiteral("M4")}}});
    s.folder.json(QStringLiteral("account.json"), file);
    int kept = 0;
    QList<QStringList> asked;
    int noticed = 0;
    int cleared = 0;
    s.neighbours.followKept = [&](const std::optional<WalletInfo>&) { ++kept; };
    s.neighbours.loadDevicesForOffSince = [&](const QStringList& ids) { asked << ids; };
    // Adding the bool counts only passes that report a signed-in account, so the 2 expected below
    // also proves the flag was true both times.
    s.neighbours.noticesAt = [&](const std::optional<QDateTime>&, bool signedIn) { noticed += signedIn; };
    s.neighbours.clearAccountStore = [&] { ++cleared; };
    // Set to the id the file links, so that the later switch to M9 has a stored owner to remove.
    Prefs::shared().setText(NVDaysOnTrack::kLastServerOwnerKey, QStringLiteral("M1"));

    GuardState& g = s.make();
    g.refresh();
    // Two passes have run by now, one inside make() and one from refresh(), and the wallet was the
    // same in both.
    EXPECT_EQ(kept, 1) << "an equal wallet is not handed on again";
    // Only the device that is off without saying since when, on every pass.
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked.first(), QStringList{QStringLiteral("M2")});
    EXPECT_EQ(noticed, 2) << "the notices desk hears on every pass";

    // The linked device id changes: the server's total belonged to the other one.
    s.folder.json(QStringLiteral("account.json"), linkedAccount(T0, QStringLiteral("M9")));
    g.refresh();
    EXPECT_FALSE(Prefs::shared().contains(NVDaysOnTrack::kLastServerOwnerKey));
    EXPECT_EQ(cleared, 0) << "still linked: the device store stays";
}

TEST(GuardAccountTest, BalanceAndSyncNotes)
{
    Store s;
    s.install();
    s.folder.json(QStringLiteral("account.json"), linkedAccount(T0 - 1800));
    GuardState& g = s.make();
    // A negative balance is held at 0 and the spendable amount comes down with it; if it kept the
    // file's 200, more could be spent than is there.
    g.noteBalance(-5);
    ASSERT_TRUE(g.wallet());
    EXPECT_EQ(g.wallet()->balanceMinor, 0);
    EXPECT_EQ(g.wallet()->spendableMinor, 0);

    // The file has no server_reachable key and its absence reads as reachable, so an update half
    // an hour old is not reported by itself.
    EXPECT_FALSE(g.thisMacNotSyncedSince(at(T0))) << "the server is reachable";
    QJsonObject offline = linkedAccount(T0 - 1800);
    offline.insert(QStringLiteral("server_reachable"), false);
    s.folder.json(QStringLiteral("account.json"), offline);
    // This takes the clock past the two minutes for which a local note can stand in, so the
    // refresh goes by the offline file.
    s.clock.advance(121);
    g.refresh();
    // The limit is half an hour, inclusive: from T0 - 1800 to T0 is 1800 seconds and the last
    // update is returned, while at T0 - 1 only 1799 have passed. The moment passed in counts, not
    // the store's clock, which has moved on.
    EXPECT_EQ(g.thisMacNotSyncedSince(at(T0)), at(T0 - 1800));
    EXPECT_FALSE(g.thisMacNotSyncedSince(at(T0 - 1)));
}

// Whether the wallet can be used, and the balance it carries, is the account
// record's; the money store's own wallet is the one the wallet page and the
// sidebar show (moneyWallet), side by side with it here.
TEST(GuardAccountTest, WalletAvailabilityIsTheAccountRecordsWhateverTheMoneyStoreHolds)
{
    using Kind = WalletAvailability::Kind;
    // No account record below holds 900, so that balance can only come from the money store, and
    // 250 only from the record.
    WalletInfo stored;
    stored.enabled = true;
    stored.balanceMinor = 900;
    MoneyStore::shared().followKept(stored);
    const struct {
        const char* name;
        std::optional<QJsonObject> wallet; // none: the record holds no wallet
        Kind kind;
        qint64 balance; // the ready wallet's
    } cases[] = {
        {"no wallet in the record yet", std::nullopt, Kind::Loading, 0},
        {"the record's wallet switched off",
         QJsonObject{{"enabled", false}, {"balance", QJsonObject{{"minor", 250}, {"currency", "EUR"}}}}, Kind::Disabled, 0},
        {"the record's wallet", linkedAccount(T0).value("wallet").toObject(), Kind::Ready, 250},
    };
    for (const auto& c : cases) {
        Store s;
        s.install();
        QJsonObject account = linkedAccount(T0 - 10);
        if (c.wallet)
            account.insert("wallet", *c.wallet);
        else
            account.remove("wallet");
        s.folder.json(QStringLiteral("account.json"), account);
        GuardState& g = s.make();
        const WalletAvailability a = g.walletAvailability();
        EXPECT_EQ(a.kind, c.kind) << c.name;
        if (c.kind == Kind::Ready) {
            ASSERT_TRUE(a.wallet) << c.name;
            EXPECT_EQ(a.wallet->balanceMinor, c.balance) << c.name;
        }
        ASSERT_TRUE(g.moneyWallet()) << c.name;
        EXPECT_EQ(g.moneyWallet()->balanceMinor, 900) << c.name;
    }
    // The money store is shared by the whole process, so without this the 900 would still be there
    // for tests that run later.
    MoneyStore::shared().clear();
}

TEST(GuardAccountTest, ASignInNoteShowsAtOnceAndTakesWhatTheEngineFetched)
{
    Store s;
    s.install();
    s.folder.json(QStringLiteral("account.json"),
                  QJsonObject{{QStringLiteral("linked"), false},
                              {QStringLiteral("user"), QJsonObject{{QStringLiteral("email_masked"), QStringLiteral("old@x")}}}});
    // The linked M7 record and its wallet are not in the file on disk, so seeing them below proves
    // they came from this call.
    s.accountStatus = [] {
        AccountStatus status;
        status.file = AccountFile::fromJson(linkedAccount(T0 - 5, QStringLiteral("M7")));
        return AccountResult<AccountStatus>(status);
    };
    GuardState& g = s.make();
    QSignalSpy changed(&g, &GuardState::changed);
    // Only the phone is filled in, so the old address has to come from what the account held
    // before, although that record was not linked.
    AccountUser user;
    user.phoneMasked = QStringLiteral("+49 *** 34");
    g.noteSignedIn(user);
    EXPECT_TRUE(g.account().linked);
    EXPECT_EQ(g.account().phoneMasked, QStringLiteral("+49 *** 34"));
    EXPECT_EQ(g.account().emailMasked, QStringLiteral("old@x")) << "kept when the user has none";
    // Counted before the wait below, since taking in the fetched status may signal again.
    EXPECT_EQ(changed.count(), 1);

    // The status arrives after noteSignedIn has returned, hence the wait. Its date, T0 - 5, does
    // not hold it back.
    ASSERT_TRUE(nv::test::waitUntil([&] { return g.account().deviceID == QStringLiteral("M7"); }, 3000));
    ASSERT_TRUE(g.wallet());
    EXPECT_EQ(g.wallet()->balanceMinor, 250);
}

TEST(GuardAccountTest, TheDaysAdjustmentComesFromTheFreshestSource)
{
    Store s;
    s.install();
    // The key has to name the same day the state works with, because an adjustment for another day
    // is not applied.
    const QString today = DayKey::of(at(T0), QTimeZone::utc());
    QJsonObject file = linkedAccount(T0);
    file.insert(QStringLiteral("adjust"), adjust(today, 120, T0 + 3600));
    s.folder.json(QStringLiteral("account.json"), file);
    s.folder.json(QStringLiteral("limits.json"),
                  QJsonObject{{QStringLiteral("yt"), QJsonObject{{QStringLiteral("daily"), 600}}},
                              {QStringLiteral("ig"), QJsonObject{{QStringLiteral("daily"), 600}}}});
    GuardState& g = s.make();
    ASSERT_TRUE(g.dayAdjust());
    EXPECT_EQ(g.dayAdjust()->seconds, 120);
    // The adjustment is added to the daily limit: 600 + 120 = 720. The platform status carries the
    // raised limit as well.
    EXPECT_EQ(g.todayLimits().yt.daily, 720);
    EXPECT_EQ(g.yt(), PlatformStatus::notStarted(720));

    // A ping answer with another adjustment wins for 20 seconds, and shows at once.
    g.noteAdjust(adjust(today, 300), at(T0));
    // The ping's 300 replaces the file's 120 and is not added to it, which gives 600 + 300 = 900
    // and not 1020.
    EXPECT_EQ(g.dayAdjust()->seconds, 300);
    EXPECT_EQ(g.yt(), PlatformStatus::notStarted(900));

    // Repeating it changes nothing and starts no extra pass.
    QSignalSpy changed(&g, &GuardState::changed);
    g.noteAdjust(adjust(today, 300), at(T0 + 1));
    EXPECT_EQ(changed.count(), 0);

    // An older answer arriving late is ignored; an answer without a usable
    // adjustment hides the file's one while it is fresh.
    g.noteAdjust(QJsonValue(), at(T0 - 5));
    EXPECT_EQ(g.dayAdjust()->seconds, 300);
    // The past day makes this one unusable. As the newest answer it still displaces the 300 noted
    // before, and there is no falling back to that.
    g.noteAdjust(adjust(QStringLiteral("2020-01-01"), 300), at(T0 + 2));
    EXPECT_FALSE(g.dayAdjust());

    // The last accepted answer is from T0 + 2, so at T0 + 22 it is exactly 20 seconds old and no
    // longer fresh.
    s.clock.advance(22);
    g.refresh();
    ASSERT_TRUE(g.dayAdjust());
    EXPECT_EQ(g.dayAdjust()->seconds, 120) << "the file speaks again";

    // Ends exactly at its "until"; and a signed-out account has none.
    s.clock.set(at(T0 + 3600));
    g.refresh();
    EXPECT_FALSE(g.dayAdjust());
    g.noteSignedOut();
    // The day key is worked out again because an hour after T0 may already be the next day. Day
    // and answer time are both valid, so only the sign-out can explain the missing adjustment.
    g.noteAdjust(adjust(DayKey::of(at(T0 + 3600), QTimeZone::utc()), 300), at(T0 + 3600));
    EXPECT_FALSE(g.dayAdjust());
}

TEST(GuardAccountTest, ARefusedPingSaysNothingOfFocusOrTheDay)
{
    Store s;
    s.install();
    const QString today = DayKey::of(at(T0), QTimeZone::utc());
    QJsonObject file = linkedAccount(T0);
    file.insert(QStringLiteral("adjust"), adjust(today, 120, T0 + 3600));
    s.folder.json(QStringLiteral("account.json"), file);
    *s.ping.refused = true;
    *s.ping.reply = QJsonObject{{QStringLiteral("ok"), false},
                                {QStringLiteral("focus"), QJsonObject{{QStringLiteral("until"), T0 + 600}}},
                                {QStringLiteral("adjust"), adjust(today, 300)}};
    GuardState& g = s.make();
    // The answer is held at the gate, so the test first waits until the ping is out and then lets
    // it through.
    ASSERT_TRUE(nv::test::waitUntil([&] { return *s.ping.sent == 1; }, 2000));
    s.ping.gate->release();
    // The engine no longer counting as running shows that the refused answer was taken in. Without
    // this wait the checks below could pass merely because nothing had arrived yet.
    ASSERT_TRUE(nv::test::waitUntil([&] { return !g.engineRunning(); }, 2000));
    EXPECT_FALSE(g.focusUntil());
    ASSERT_TRUE(g.dayAdjust());
    EXPECT_EQ(g.dayAdjust()->seconds, 120) << "the file's adjustment stands";

    // The same keys in an answer that counts are read.
    *s.ping.refused = false;
    g.refresh();
    ASSERT_TRUE(nv::test::waitUntil([&] { return *s.ping.sent == 2; }, 2000));
    s.ping.gate->release();
    // The change back to running marks the second answer as read; only then can its focus end and
    // its 300 be expected in place of the file's 120.
    ASSERT_TRUE(nv::test::waitUntil([&] { return g.engineRunning(); }, 2000));
    EXPECT_EQ(g.focusUntil(), at(T0 + 600));
    EXPECT_EQ(g.dayAdjust()->seconds, 300);
}
