#include "core/todaydesks/TodayPageFacts.h"
#include "core/install/InstallFlow.h"
#include "core/l10n/NVText.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace nv;
using namespace nv::TodayPageFacts;
using K = NVNowItem::Kind;

namespace {

const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1'767'268'800, Qt::UTC); // 2026-01-01 12:00

// dir comes before prefs because the path is built from it, and it is destroyed after prefs.
struct Fixture {
    test::TempDir dir;
    Prefs prefs{dir.path() + "/prefs.json"};
};

// Installed, running, healthy, signed in, day five.
Guard day()
{
    Guard g;
    g.now = kNow;
    g.installed = true;
    g.engineRunning = true;
    // 28 December counts as day one, which makes 1 January day five, past the first-day rules and
    // the shield offer's third day.
    g.firstDay = "2025-12-28";
    g.dayKey = "2026-01-01";
    g.linked = true;
    g.wallet = WalletAvailability::Kind::Ready;
    return g;
}

// The other three checks are set as up, so of the four only the certificate can be at fault. A
// larger age moves the check further before kNow.
Health report(double ageSeconds, bool certTrusted)
{
    Health h;
    h.checked = kNow.addMSecs(qint64(-ageSeconds * 1000));
    h.proxyUp = h.proxySettings = h.pfRules = true;
    h.certTrusted = certTrusted;
    return h;
}

NVSector sector(NVSector::Key key, NVSector::State state, std::optional<QDateTime> dayEnds = {})
{
    NVSector s;
    s.key = key;
    s.state = state;
    s.allowanceSeconds = 900;
    s.dayEndsAt = dayEnds;
    return s;
}

} // namespace

TEST(TodayPageFactsTest, NowItemFromTheDay)
{
    struct Case {
        const char* name;
        std::function<void(Guard&, Desks&, Prefs&)> setup;
        NVNowItem want;
    };
    const QDateTime tomorrow = kNow.addSecs(43'200);
    const Case cases[] = {
        {"a fresh certificate-only fault is not protection off",
         [](Guard& g, Desks&, Prefs&) {
             // At 10 s the report is fresh enough to show that just the certificate is missing. At
             // 150 s, in the next case, the same content no longer counts as such and protection
             // reads as off.
             g.health = report(10, false);
             g.healthAlarm = true;
         },
         NVNowItem::of(K::finishProtection)},
        {"the same report 150 s old is",
         [](Guard& g, Desks&, Prefs&) {
             g.health = report(150, false);
             g.healthAlarm = true;
         },
         NVNowItem::of(K::protectionOff)},
        {"engine stopped", [](Guard& g, Desks&, Prefs&) { g.engineRunning = false; }, NVNowItem::of(K::protectionOff)},
        {"not installed: no protection, no notifications, no browser",
         [](Guard& g, Desks& d, Prefs&) {
             g.installed = false;
             g.engineRunning = false;
             d.permissionsAnswered = false;
             d.browserToReopen = NVNowItem::Browser{"chrome", "Chrome"};
         },
         NVNowItem::of(K::allGood)},
        {"pending certificate and a fresh trusted report",
         [](Guard& g, Desks&, Prefs& p) {
             // The pending flag is kept in the preferences. A fresh report that trusts the
             // certificate overrules it; with no report, or with one 150 s old, the flag stands.
             p.setBool(InstallFlow::kCertPendingKey, true);
             g.health = report(10, true);
         },
         NVNowItem::of(K::allGood)},
        {"pending certificate and no report",
         [](Guard&, Desks&, Prefs& p) { p.setBool(InstallFlow::kCertPendingKey, true); },
         NVNowItem::of(K::finishProtection)},
        {"pending certificate and a trusted report 150 s old",
         [](Guard& g, Desks&, Prefs& p) {
             p.setBool(InstallFlow::kCertPendingKey, true);
             g.health = report(150, true);
         },
         NVNowItem::of(K::finishProtection)},
        {"a self-test failed on the certificate is protection off",
         [](Guard& g, Desks& d, Prefs&) {
             // The failed self-test outweighs a report that is both fresh and trusted, and it
             // needs no alarm.
             g.health = report(10, true);
             d.selfTestFailed = SelfTestCheck::certificate;
         },
         NVNowItem::of(K::protectionOff)},
        {"a failed self-test with a quiet alarm",
         [](Guard&, Desks& d, Prefs&) { d.selfTestFailed = SelfTestCheck::engine; }, NVNowItem::of(K::protectionOff)},
        {"first day offers nothing more",
         [](Guard& g, Desks& d, Prefs&) {
             g.firstDay = g.dayKey;
             d.permissionsAnswered = false;
         },
         NVNowItem::of(K::allGood)},
        {"just answered still asks", [](Guard&, Desks& d, Prefs&) { d.permissionsJustAnswered = true; },
         NVNowItem::of(K::notifications)},
        {"signed out with an outdated engine is not asked to sign in",
         [](Guard& g, Desks&, Prefs&) {
             g.linked = false;
             g.wallet = WalletAvailability::Kind::EngineOutdated;
         },
         NVNowItem::of(K::allGood)},
        {"signed out", [](Guard& g, Desks&, Prefs&) { g.linked = false; }, NVNowItem::of(K::signIn)},
        {"YouTube closed before Instagram pending; short videos never rest",
         [tomorrow](Guard& g, Desks&, Prefs&) {
             g.sectors = {sector(NVSector::Key::vert, NVSector::State::closed()),
                          sector(NVSector::Key::yt, NVSector::State::closed(), tomorrow),
                          sector(NVSector::Key::ig, NVSector::State::pending(tomorrow))};
         },
         NVNowItem::resting("YouTube", tomorrow)},
        {"closed without a day end rests until now",
         [](Guard& g, Desks&, Prefs&) { g.sectors = {sector(NVSector::Key::ig, NVSector::State::closed())}; },
         NVNowItem::resting("Instagram", kNow)},
        {"short videos alone", [](Guard& g, Desks&, Prefs&) {
             g.sectors = {sector(NVSector::Key::vert, NVSector::State::closed())};
         }, NVNowItem::of(K::allGood)},
    };
    for (const Case& c : cases) {
        // New preferences for each case, or the pending certificate flag set by one would carry
        // over into the next.
        Fixture f;
        Guard g = day();
        Desks d;
        c.setup(g, d, f.prefs);
        EXPECT_EQ(nowItem(g, d, f.prefs), c.want) << c.name;
    }
}

TEST(TodayPageFactsTest, TodoRowsFromTheDesks)
{
    Guard g = day();
    Desks d;
    d.keepBannerAsked = true;
    d.walletCheckout = true;
    d.noticesForToday = {{"n1", "Title", ""}};
    const NVNowItem good = NVNowItem::of(K::allGood);
    EXPECT_EQ(todoRows(good, g, d), (QList<NVTodoRow>{NVTodoRow::of(NVTodoRow::Kind::keepBanner), NVTodoRow::notice("n1")}));

    g.focusUntil = kNow.addSecs(60); // a running Focus Lock hides the keep banner
    EXPECT_EQ(todoRows(good, g, d), QList<NVTodoRow>{NVTodoRow::notice("n1")});

    g.linked = false; // signed out: no notice either
    // With no other row left, the item itself is listed; in the calls above, where rows exist, it
    // is not.
    EXPECT_EQ(todoRows(good, g, d), QList<NVTodoRow>{NVTodoRow::now(good)});

    g.linked = true;
    g.focusUntil.reset();
    // keepBannerAsked is still set here. While deep focus runs, the goals row is the only one, and
    // the deep focus item adds no row of its own.
    d.deepRunning = true;
    d.goals = true;
    d.noticesForToday.clear();
    EXPECT_EQ(todoRows(NVNowItem::of(K::deepFocus), g, d), QList<NVTodoRow>{NVTodoRow::of(NVTodoRow::Kind::focusGoals)});
}

TEST(TodayPageFactsTest, HowDoingFigures)
{
    Fixture f;
    Guard g = day();
    // Seconds become whole minutes by rounding down: 7260 gives 121 and 3659 gives 60.
    g.weekTotal = 7260;
    g.lastWeekEmpty = false;
    g.lastWeekTotal = 3659;
    Desks d;

    // No summary: week figures from the store, no won-back figure, no today minutes.
    NVHowDoing how = howDoing(g, d, f.prefs);
    EXPECT_EQ(how.line, NVHowDoing::Line::weekVs(121, 60));
    EXPECT_EQ(how.todayMinutes, std::nullopt);
    EXPECT_FALSE(how.firstDay);

    NVImprovement i;
    i.wonBackWeekSeconds = 59; // 0 minutes: falls through
    i.wonBackTodaySeconds = 59;
    d.summary = NVStatsSummary{};
    d.summary->improvement = i;
    how = howDoing(g, d, f.prefs);
    EXPECT_EQ(how.line, NVHowDoing::Line::weekVs(121, 60));
    EXPECT_EQ(how.todayMinutes, std::nullopt);

    const std::pair<qint64, qint64> today[] = {{60, 1}, {179, 2}};
    for (const auto& [seconds, minutes] : today) {
        d.summary->improvement->wonBackTodaySeconds = seconds;
        EXPECT_EQ(howDoing(g, d, f.prefs).todayMinutes, minutes);
    }

    g.lastWeekEmpty = true; // no last-week figure: the first week speaks
    d.summary->improvement->firstWeekDay = 3;
    EXPECT_EQ(howDoing(g, d, f.prefs).line, NVHowDoing::Line::firstWeek(3));
    d.summary->improvement->firstWeekDay = 1;
    EXPECT_TRUE(howDoing(g, d, f.prefs).firstDay);

    // 600 s is 10 minutes, and won-back time goes ahead of the first week, whose day is still set
    // to 1.
    d.summary->improvement->wonBackWeekSeconds = 600;
    EXPECT_EQ(howDoing(g, d, f.prefs).line, NVHowDoing::Line::wonBack(10));
}

TEST(TodayPageFactsTest, DetailLine)
{
    Guard g = day();
    Desks d;
    const NVNowItem off = NVNowItem::of(K::protectionOff);
    g.engineRunning = false;
    g.healthAlarm = true;
    // The report finds nothing wrong and the alarm is on, yet the text is the one for a stopped
    // engine: that cause goes first.
    g.health = report(10, true);
    EXPECT_EQ(detail(off, g, d), tr("mac.alert.engineText"));
    g.engineRunning = true;
    g.health->proxyUp = false;
    EXPECT_EQ(detail(off, g, d), g.health->problems().first() + ".");
    // The report still has its proxy problem, but with the alarm off it is not quoted and the
    // failed self-test gives the text.
    g.healthAlarm = false;
    d.selfTestFailed = SelfTestCheck::blockPage;
    EXPECT_EQ(detail(off, g, d), tr("mac.selftest.fix.blockPage"));
    EXPECT_EQ(detail(NVNowItem::of(K::signIn), g, d), std::nullopt);

    NVDevice device;
    device.name = "Work laptop";
    device.reason = "no_check_in";
    // The item carries just the name; the reason comes from the guard's offDevice. no_check_in
    // gives its own sentence, followed by the general one.
    g.offDevice = device;
    EXPECT_EQ(detail(NVNowItem::deviceOff("Work laptop"), g, d),
              tr("mac.alert.reason.noCheckIn") + " " + tr("mac.alert.deviceText"));
}

TEST(TodayPageFactsTest, ShieldOfferFromDayThree)
{
    // Against 1 January, 30 December is day three and the first one due; 31 December is only day
    // two. In text order 0000-garbage and +1 come before today's key, while garbage and 2026-01-05
    // come after it.
    Guard g = day();
    g.removalShield = false;
    Desks d;
    // A first day that does not read as a date but sorts before today counts
    // as long ago; one that sorts after it as today.
    const std::pair<const char*, bool> days[] = {{"2026-01-01", false}, {"2025-12-31", false}, {"2025-12-30", true},
                                                 {"2024-02-28", true},  {"0000-garbage", true}, {"+1", true},
                                                 {"garbage", false},    {"2026-01-05", false}};
    for (const auto& [first, due] : days) {
        g.firstDay = first;
        EXPECT_EQ(shieldOfferDue(g, d), due) << first;
    }
    Guard on = g;
    on.removalShield = true;
    Guard removing = g;
    removing.uninstallNone = false;
    Desks dismissed;
    dismissed.shieldOfferHidden = true;
    EXPECT_FALSE(shieldOfferDue(on, d));
    EXPECT_FALSE(shieldOfferDue(removing, d));
    EXPECT_FALSE(shieldOfferDue(g, dismissed));
}

TEST(TodayPageFactsTest, DismissedKeysStaySortedAndClean)
{
    Fixture f;
    // The keys are one comma-separated text. Empty pieces are dropped on reading, so commas alone
    // mean that nothing is hidden.
    f.prefs.setText(kHiddenKey, ",,");
    EXPECT_TRUE(hidden(f.prefs).isEmpty());
    f.prefs.setText(kHiddenKey, ",signin,,");
    // Hiding a key that is already there adds no second one, but the text is still written back
    // without the stray commas.
    hide("signin", f.prefs);
    EXPECT_EQ(f.prefs.text(kHiddenKey), "signin");
    hide("notif", f.prefs);
    EXPECT_EQ(f.prefs.text(kHiddenKey), "notif,signin");
}

TEST(TodayPageFactsTest, FirstWeekDay)
{
    // Both ends count, so 1 to 7 January is day 7 and the 8th is past the week. A first day that
    // is missing, unreadable or later than today gives no day, unlike in shieldOfferDue, where an
    // unreadable one is still placed by its text order.
    const std::tuple<std::optional<QString>, QString, std::optional<qint64>> cases[] = {
        {"2026-01-01", "2026-01-01", 1}, {"2026-01-01", "2026-01-07", 7}, {"2026-01-01", "2026-01-08", std::nullopt},
        {"2026-01-02", "2026-01-01", std::nullopt}, {"2026-1-x", "2026-01-01", std::nullopt},
        {std::nullopt, "2026-01-01", std::nullopt}};
    for (const auto& [first, today, want] : cases)
        EXPECT_EQ(firstWeekDay(first, today), want) << today.toStdString();
}
