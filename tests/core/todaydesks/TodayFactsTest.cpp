/*
 * Checks the figures behind the Today page, from plain rules on values up to tiles built from a
 * whole day's files. The larger tests write account, health or engine state files into a folder,
 * refresh the guard state, wait where a change has to arrive, and then build a TodayFacts for a
 * given time. They build a new one after a change rather than reuse the last. The account store is
 * shared by the whole process, so the test that fills it also clears it.
 */
#include "core/todaydesks/TodayFacts.h"
#include "support/Patience.h"

#include "core/account/AccountStore.h"
#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"
#include "core/todaydesks/NVNumberNote.h"
#include "support/EngineStateFixture.h"
#include "support/GuardStore.h"
#include "support/QuietGuard.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/AccountReplies.h"

#include <QJsonDocument>
#include <QLocale>
#include "gui/today/TodayDay.h"

#include <gtest/gtest.h>

using namespace nv;
using Streak = TodayFacts::Streak;

// An open streak of 5 days takes the server's 12 and becomes exact. A server count of 3 does not
// lower it, and an exact streak of 5 stays at 5 even against 12.
TEST(TodayFactsTest, StreakRaisedToTheServersOnlyWhenItMayReachFurther)
{
    EXPECT_EQ(TodayFacts::raised({5, true}, 12), (Streak{12, false}));
    EXPECT_EQ(TodayFacts::raised({5, true}, 3), (Streak{5, true}));
    EXPECT_EQ(TodayFacts::raised({5, false}, 12), (Streak{5, false}));
    EXPECT_EQ(TodayFacts::raised({5, true}, std::nullopt), (Streak{5, true}));
}

TEST(TodayFactsTest, OffDevice)
{
    const auto device = [](const char* name, std::optional<bool> on, std::optional<bool> confirmed, bool self = false,
                           bool asleep = false) {
        NVDevice d;
        d.name = name;
        d.protectionOn = on;
        d.offConfirmed = confirmed;
        d.isThisDevice = self;
        d.asleep = asleep;
        return d;
    };
    // In list order: this device, a sleeping one, one of unknown state and one whose off state is
    // denied are passed over. An off state that is neither confirmed nor denied does count, so
    // "unstated" wins, and "later", though confirmed, is not reached.
    const QList<NVDevice> devices{device("this", false, true, true), device("asleep", false, true, false, true),
                                  device("unknown", std::nullopt, true), device("unconfirmed", false, false),
                                  device("unstated", false, std::nullopt), device("later", false, true)};
    ASSERT_TRUE(NVDevice::firstOffElsewhere(devices));
    EXPECT_EQ(NVDevice::firstOffElsewhere(devices)->name, "unstated");
    EXPECT_EQ(NVDevice::firstOffElsewhere(devices.mid(0, 4)), std::nullopt);
}

// The account file says the phone is off but not since when; the account
// store's fuller list says it, and Today's off device takes it from there.
TEST(TodayFactsTest, AnOffDeviceTakesWhatTheAccountFileLeavesOutFromTheAccountStore)
{
    test::SimEngine engine;
    sim::AccountStart linked;
    linked.linked = true;
    sim::installAccountReplies(engine.sim(), linked);
    engine.folder().file(QStringLiteral("norvale_filter.py"), "# add-on");
    engine.folder().dataFile(QStringLiteral("account.json"),
                         R"({"linked": true, "device_id": "mac-1", "devices": [
                              {"id": "mac-1", "name": "This computer", "protection": "on"},
                              {"id": "phone-1", "name": "Phone", "protection": "off"}]})");
    auto state = test::quietGuard();
    state->refresh();
    ASSERT_TRUE(nv::test::waitUntil([&] { return state->account().linked; }));
    // Builds a new TodayFacts on each call, so the later checks see what the store has loaded
    // since.
    const auto off = [&] { return TodayFacts(*state, QDateTime::currentDateTimeUtc()).offDevice(); };
    ASSERT_TRUE(off());
    EXPECT_FALSE(off()->offSince);

    AccountStore::shared().loadDevices();
    ASSERT_TRUE(nv::test::waitUntil([] { return !AccountStore::shared().devices().isEmpty(); }));
    ASSERT_TRUE(off());
    EXPECT_EQ(off()->name, "Phone");
    // The store's time of it, a little before the stand-in started.
    std::optional<QDateTime> storeSince;
    for (const DeviceInfo& d : AccountStore::shared().devices())
        if (d.id == u"phone-1")
            storeSince = d.offSince;
    ASSERT_TRUE(storeSince);
    EXPECT_EQ(off()->offSince, storeSince);
    EXPECT_LT(*storeSince, QDateTime::currentDateTimeUtc());
    // The store outlives this test, and a device list left in it could reach a later test that
    // looks for an off device.
    AccountStore::shared().clear();
}

TEST(TodayFactsTest, DurationParts)
{
    const auto numbers = [](double seconds) {
        QStringList out;
        for (const NVKPI::Part& p : TodayFacts::durationParts(seconds))
            if (!p.isUnit)
                out << p.text;
        return out;
    };
    // Rounding to whole minutes comes before the split into hours: 3599 s is 60 minutes, hence 1
    // and 0 rather than 59 or 60. Half a minute rounds up, and a negative time shows as 0.
    EXPECT_EQ(numbers(3599), (QStringList{"1", "0"}));
    EXPECT_EQ(numbers(29), QStringList{"0"});
    EXPECT_EQ(numbers(30), QStringList{"1"});
    EXPECT_EQ(numbers(-600), QStringList{"0"});
}

namespace {
QStringList ids(const QList<NVKPI>& kpis)
{
    QStringList out;
    for (const NVKPI& k : kpis)
        out << k.id();
    return out;
}
QString figure(const NVKPI& k)
{
    QStringList out;
    for (const NVKPI::Part& p : k.parts)
        out << p.text;
    return out.join(u' ');
}
} // namespace

TEST(TodayFactsTest, KeyFiguresFollowTheDayTheSummaryAndTheWallet)
{
    test::guard::Store s;
    GuardState& g = test::writeDay(s, test::TodayDay::underway);
    const QDateTime now = s.clock.now();
    const QString focus = tr(QStringLiteral("kpi.focus")), streak = tr(QStringLiteral("kpi.streak")),
                  week = tr(QStringLiteral("streak.thisWeek")), reclaimed = tr(QStringLiteral("kpi.reclaimed")),
                  doors = tr(QStringLiteral("kpi.door2Left")), wallet = tr(QStringLiteral("kpi.walletMoney"));

    // No summary, no wallet: the week's time and the passes left.
    const TodayFacts plain(g, now);
    // The checks below index into this order: the third place holds the week or the time won back,
    // the last the passes or the wallet.
    const QList<NVKPI> tiles = plain.kpis();
    EXPECT_EQ(ids(tiles), (QStringList{focus, streak, week, doors}));
    EXPECT_EQ(figure(tiles[0]), QString::number(g.focusScore()) + " / 100");
    EXPECT_EQ(tiles[2].parts, TodayFacts::durationParts(g.weekTotal()));
    EXPECT_EQ(tiles[2].spoken, NVFormat::durationWords(g.weekTotal()));
    EXPECT_EQ(figure(tiles[3]), QString::number(g.passesLeft()) + " / 3");
    EXPECT_EQ(tiles[3].detail, tr(QStringLiteral("door.2.tag"), QString::number(g.passesLeft())));
    EXPECT_FALSE(tiles[3].isMoney);

    // A fresh summary: the streak takes the server's count, the week tile the time won back.
    NVStatsSummary summary;
    summary.streak = 40;
    summary.timezone = QStringLiteral("UTC");
    NVReclaimed reclaimedWeek;
    reclaimedWeek.week = QStringLiteral("2025-W52");
    // 420 less 300 is 120, so the 1 h 35 min expected below can come from the 95 reclaimed minutes
    // alone, not from a difference.
    reclaimedWeek.baselineMinutes = 420;
    reclaimedWeek.expectedMinutes = 300;
    reclaimedWeek.reclaimedMinutes = 95;
    summary.reclaimed = reclaimedWeek;
    // ISO week 52 of 2025 starts on Monday 22 December. The short month name comes from QLocale
    // because its spelling depends on the locale data in use.
    const QString monday = QStringLiteral("Mon 22 ") + QLocale(QStringLiteral("en_GB")).monthName(12, QLocale::ShortFormat);
    const QList<NVKPI> raised = TodayFacts(g, now, summary).kpis();
    // The expected streak goes through the same rule as the tile, so the check holds for whatever
    // count the written day gives; a plus sign marks a streak that may be longer.
    const TodayFacts::Streak st = TodayFacts::raised(plain.streak(), 40);
    EXPECT_EQ(raised[1].parts.first().text, QString::number(st.days) + (st.more ? "+" : ""));
    EXPECT_EQ(raised[2].id(), reclaimed);
    EXPECT_EQ(figure(raised[2]), "1 " + tr(QStringLiteral("mac.kpi.h")) + " 35 " + tr(QStringLiteral("mac.kpi.min")));
    EXPECT_EQ(raised[2].detail, tr(QStringLiteral("mac.kpi.reclaimedDetail"), QStringLiteral("this week so far, since ") + monday));

    // An active wallet shows its balance only to a linked account.
    QJsonObject account = test::signedIn();
    // 25000 minor units at two decimals are 250.00. The check below looks for 250 alone, since
    // separators and the place of the currency sign vary by language.
    account.insert("wallet", QJsonObject{{"balance", QJsonObject{{"minor", 25000}, {"currency", "EUR"}, {"decimals", 2}}}});
    s.folder.json("account.json", account);
    g.refresh();
    ASSERT_TRUE(nv::test::waitUntil([&] { return g.moneyWallet().has_value(); }, 5000));
    const NVKPI money = TodayFacts(g, now).kpis().last();
    EXPECT_EQ(money.id(), wallet);
    EXPECT_TRUE(money.isMoney);
    EXPECT_TRUE(figure(money).contains("250")) << figure(money).toStdString();
    EXPECT_EQ(money.spoken, figure(money));

    // The wallet stays in the file and only the link goes, so the change of tile is down to
    // signing out.
    account.insert("linked", false);
    s.folder.json("account.json", account);
    g.refresh();
    ASSERT_TRUE(nv::test::waitUntil([&] { return !g.account().linked; }, 5000));
    EXPECT_EQ(TodayFacts(g, now).kpis().last().id(), doors) << "signed out, an active wallet gives way to the passes";
}

TEST(TodayFactsTest, YesterdayAtItsLimitIsOverThoughTheRunGoesOn)
{
    using namespace test::guard;
    using Verdict = DayVerdict;
    struct Case {
        const char* yesterday;
        std::optional<Verdict> verdict;
        qint64 streak;
    };
    // Three quiet days before yesterday, 31 December, and a quiet today; the
    // limits are 15 minutes a site. Reaching YouTube's limit exactly keeps the
    // run but is a day over; paid time ends the run and says so.
    for (const Case& c : QList<Case>{{R"({"yt": 899})", Verdict::within, 5},
                                     {R"({"yt": 900, "yt_hit": true})", Verdict::over, 5},
                                     {R"({"ig": 900, "ig_hit": true})", Verdict::over, 5},
                                     {R"({"yt": 1200, "yt_hit": true})", Verdict::over, 1},
                                     {R"({"yt": 900, "yt_hit": true, "paid_seconds": 300})", Verdict::overPaid, 1}}) {
        SCOPED_TRACE(c.yesterday);
        Store s;
        s.install();
        s.folder.json("health.json", test::healthyReport(T0 - 10));
        test::EngineStateFixture state;
        // 28 to 31 December and 1 January make 5 days. When the 31st breaks the run, today alone
        // is left, so the streak is 1.
        for (const char* day : {"2025-12-28", "2025-12-29", "2025-12-30"})
            state.day(QLatin1String(day), QJsonObject{{"yt", 300}});
        state.day(QStringLiteral("2025-12-31"), QJsonDocument::fromJson(c.yesterday).object())
            .day(QStringLiteral("2026-01-01"), QJsonObject{{"yt", 60}});
        state.writeTo(s.folder);
        GuardState& g = s.make();
        g.refresh();
        // The 899, 900 and 1200 of the table mean under, at and past the limit only while that
        // limit is 900 s.
        ASSERT_EQ(g.limits().yt.daily, 900);
        const TodayFacts facts(g, at(T0));
        EXPECT_EQ(facts.yesterday(), (TodayFacts::Yesterday{c.verdict, 3}));
        EXPECT_EQ(facts.streak().days, c.streak);
    }
}

TEST(TodayFactsTest, TheCountingNoteDependsOnlyOnWhetherTheNumberIsShared)
{
    for (NVFigure f : kAllFigures) {
        // weeklyReport serves as the sample: each unshared figure must give the same note as it
        // does.
        EXPECT_EQ(NVNumberNote::of(f, false), NVNumberNote::of(NVFigure::weeklyReport, false));
        EXPECT_EQ(NVNumberNote::of(f, true).caption, "mac.counts.captionAll");
    }
    EXPECT_EQ(NVNumberNote::of(NVFigure::progressMinutes, false).lineKeys,
              (QStringList{"mac.counts.what", "mac.counts.devicesMac", "mac.counts.screenTime"}));
    NVNumberNote unknown{"x", "y", {"mac.counts.what", "no.such.key.anywhere"}};
    const QStringList lines = unknown.lines("en");
    EXPECT_EQ(lines[0], tr(QStringLiteral("mac.counts.what"), inLanguage("en")));
    // The comparison above would also pass with two empty texts, so the text itself is checked
    // too.
    EXPECT_FALSE(lines[0].isEmpty());
    EXPECT_EQ(lines[1], "no.such.key.anywhere") << "a key nothing knows shows as itself";
}
