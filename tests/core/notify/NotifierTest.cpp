#include "core/notify/Notifier.h"

#include "core/base/Prefs.h"
#include "core/notify/QuobiNotifyPrefs.h"
#include "support/FakeNotificationCenter.h"

#include <gtest/gtest.h>

using nv::LimitSet;
using nv::Notice;
using nv::Notifier;
using nv::PassInfo;
using nv::PlatformStatus;
using nv::UninstallPhase;
using nv::VerticalsStatus;
using nv::WalletInfo;

namespace nv {
void PrintTo(const Notice& n, std::ostream* os)
{
    *os << '{' << n.title.toStdString() << " | " << n.body.toStdString() << '}';
}
} // namespace nv

namespace {

// Local clock times, so the expected texts hold in any time zone.
QDateTime at(int h, int m, int s = 0)
{
    return QDateTime(QDate(2026, 5, 4), QTime(h, m, s), Qt::LocalTime);
}

class Harness {
public:
    Harness()
    {
        notifier.start();
        facts.now = at(18, 0);
        facts.installed = true;
    }

    // What one observation posted.
    QList<Notice> observe()
    {
        const qsizetype before = centre.shown.size();
        notifier.observe(facts);
        QList<Notice> out;
        for (qsizetype i = before; i < centre.shown.size(); ++i)
            out << Notice{centre.shown[i].title, centre.shown[i].body};
        return out;
    }
    QStringList titles()
    {
        QStringList out;
        for (const Notice& n : observe())
            out << n.title;
        return out;
    }

    nv::test::FakeNotificationCenter centre;
    Notifier notifier{&centre};
    Notifier::Facts facts;
};

QStringList one(const char* title)
{
    return {QString::fromUtf8(title)};
}

} // namespace

TEST(NotifierTest, SiteNoticesPostOncePerChangeAndNeverOnAChangeBack)
{
    const QDateTime reset = at(19, 30);
    struct Row {
        const char* name;
        PlatformStatus from;
        PlatformStatus to;
        QStringList onChange;
        QStringList onBack;
    } rows[] = {
        {"starts", PlatformStatus::notStarted(900), PlatformStatus::running(600),
         one("YouTube: your 15 minutes have started."), {}},
        {"runs low and rises again", PlatformStatus::running(600), PlatformStatus::running(300),
         one("YouTube: 5 minutes left."), one("YouTube: your 15 minutes have started.")},
        {"300.5 s is still started", PlatformStatus::running(300.5), PlatformStatus::running(300),
         one("YouTube: 5 minutes left."), one("YouTube: your 15 minutes have started.")},
        {"runs out; the reset posts nothing", PlatformStatus::notStarted(900), PlatformStatus::blocked(reset),
         one("YouTube: time's up. Back at 19:30."), {}},
        {"emergency minutes", PlatformStatus::blocked(reset), PlatformStatus::emergency(180),
         one("YouTube is open for 3 minutes, until 18:03."), one("YouTube: time's up. Back at 19:30.")},
        {"a pass", PlatformStatus::blocked(reset), PlatformStatus::pass(120),
         one("YouTube is open for 2 minutes, until 18:02."), one("YouTube: time's up. Back at 19:30.")},
        {"extra time", PlatformStatus::blocked(reset), PlatformStatus::extra(600),
         one("YouTube is open until 18:10."), one("YouTube: time's up. Back at 19:30.")},
        {"paid time has its own topic", PlatformStatus::blocked(reset), PlatformStatus::paid(600), {},
         one("YouTube: time's up. Back at 19:30.")},
        {"a running site whose time is unknown is nearly out", PlatformStatus::running(600),
         PlatformStatus::running(std::nan("")), one("YouTube: 5 minutes left."),
         one("YouTube: your 15 minutes have started.")},
    };
    for (const Row& r : rows) {
        Harness h;
        h.facts.ytResetAt = reset;
        h.facts.yt = r.from;
        EXPECT_TRUE(h.observe().isEmpty()) << r.name << ": the first sighting only records";
        h.facts.yt = r.to;
        EXPECT_EQ(h.titles(), r.onChange) << r.name;
        EXPECT_TRUE(h.observe().isEmpty()) << r.name << ": the same word again";
        h.facts.yt = r.from;
        EXPECT_EQ(h.titles(), r.onBack) << r.name << ": back";
    }
}

TEST(NotifierTest, SiteBodiesNameTheAllowanceAndTheReset)
{
    Harness h;
    h.facts.todayLimits.ig.daily = 600;
    h.facts.ig = PlatformStatus::notStarted(600);
    h.observe();
    h.facts.ig = PlatformStatus::running(590);
    ASSERT_EQ(h.observe(), (QList<Notice>{{"Instagram: your 10 minutes have started.", "They count only while you watch."}}));

    h.facts.igResetAt = at(20, 15);
    h.facts.ig = PlatformStatus::running(200);
    h.observe();
    h.facts.ig = PlatformStatus::running(590);
    EXPECT_EQ(h.observe()[0].body, "They count only while you watch, and are back in full at 20:15, 24 hours after this first use.");

    h.facts.ig = PlatformStatus::blocked(at(20, 15));
    EXPECT_EQ(h.observe()[0].body,
              "Your 10 minutes are used. Instagram is back at 20:15, in 2 h 15 min, 24 hours after its first use.");
    h.facts.ig = PlatformStatus::emergency(180);
    EXPECT_EQ(h.observe()[0].body, "Free, once a day. Then it is closed until 20:15.");
    h.facts.igResetAt.reset();
    h.facts.ig = PlatformStatus::pass(120);
    EXPECT_EQ(h.observe()[0].body, "Then it closes again.");
}

TEST(NotifierTest, ShortsPassesAndTheUninstallWindow)
{
    Harness h;
    h.facts.limits.verticals = 120;
    h.facts.pass = PassInfo{"ig", at(18, 5), at(18, 7)};
    h.facts.passesLeft = 2;
    h.facts.uninstall = UninstallPhase::waiting(at(18, 30));
    EXPECT_TRUE(h.observe().isEmpty());

    h.facts.verticals = VerticalsStatus::exhausted(at(21, 0));
    EXPECT_EQ(h.observe(), (QList<Notice>{{"Verticals used up. Back at 21:00.",
                                           "Your 2 minutes of Shorts and Reels are used. They are back at 21:00, in 3 h, "
                                           "24 hours after their first use."}}));
    h.facts.verticals = VerticalsStatus::extra(180, at(21, 0));
    EXPECT_EQ(h.observe(), (QList<Notice>{{"Shorts and Reels are open until 18:03.", "Then they are closed until 21:00."}}));
    h.facts.verticals = VerticalsStatus::available(120);
    EXPECT_TRUE(h.observe().isEmpty());

    h.facts.now = at(18, 5);
    EXPECT_EQ(h.observe(), (QList<Notice>{{"Instagram is open for 2 minutes, until 18:07.",
                                           "Then it closes again. 2 of 3 passes left this week."}}));
    h.facts.pass.reset();
    EXPECT_TRUE(h.observe().isEmpty());
    h.facts.pass = PassInfo{"yt", at(18, 20), at(18, 22)};
    EXPECT_EQ(h.observe(), (QList<Notice>{{"Your pass is on its way.",
                                           "YouTube opens by itself at 18:20, for 2 minutes. 2 of 3 left this week."}}));

    h.facts.uninstall = UninstallPhase::open(at(19, 0));
    EXPECT_EQ(h.observe(), (QList<Notice>{{"The uninstall window is open until 19:00.",
                                           "Confirm in Settings before 19:00, or cancel it there."}}));
    h.facts.uninstall = UninstallPhase::none();
    EXPECT_TRUE(h.observe().isEmpty());
}

TEST(NotifierTest, TheLimitNoticeSpeaksOnlyForTheSiteWhoseLimitChanged)
{
    struct Row {
        const char* name;
        double yt, ig;
        QList<Notice> posted;
    } rows[] = {
        {"YouTube alone", 900, 1200, {{"Daily limit is now 15 minutes", "For YouTube, each day."}}},
        {"Instagram alone, above the other", 1200, 600, {{"Daily limit is now 10 minutes", "For Instagram, each day."}}},
        {"both to one value", 900, 900, {{"Daily limit is now 15 minutes", "For YouTube and for Instagram, each day."}}},
        {"both to two values", 300, 600,
         {{"Daily limit is now 5 minutes", "For YouTube, each day."}, {"Daily limit is now 10 minutes", "For Instagram, each day."}}},
        {"a limit that is no number", std::nan(""), 1200, {}},
    };
    for (const Row& r : rows) {
        Harness h;
        h.facts.limits.yt.daily = 1200;
        h.facts.limits.ig.daily = 1200;
        h.observe();
        h.facts.limits.yt.daily = r.yt;
        h.facts.limits.ig.daily = r.ig;
        EXPECT_EQ(h.observe(), r.posted) << r.name;
        EXPECT_TRUE(h.observe().isEmpty()) << r.name;
    }
}

TEST(NotifierTest, PaidTimePostsWhenItOpensOrItsEndMovesBy30Seconds)
{
    Harness h;
    h.facts.customDomains = {"reddit.com"};
    h.facts.paid = {{"yt", at(18, 30)}};
    EXPECT_TRUE(h.observe().isEmpty()) << "first sighting records the end";

    h.facts.paid["yt"] = at(18, 30, 45);
    EXPECT_EQ(h.observe(), (QList<Notice>{{"YouTube: paid time until 18:30.",
                                           "On all your devices. The clock runs whether you watch or not; then it closes again."}}));
    h.facts.paid["yt"] = at(18, 31, 5); // 20 s on: no notice, and the drift does not add up
    EXPECT_TRUE(h.observe().isEmpty());
    h.facts.paid["yt"] = at(18, 31, 15); // 30 s from the end last announced
    EXPECT_EQ(h.titles(), one("YouTube: paid time until 18:31."));

    h.facts.paid = {{"site:reddit.com", at(19, 0)}};
    EXPECT_EQ(h.titles(), one("reddit.com: paid time until 19:00.")) << "none before, open now";
    h.facts.now = at(19, 0);
    EXPECT_TRUE(h.observe().isEmpty()) << "an end that has come is no paid time";
    h.facts.paid = {{"site:reddit.com", at(19, 30)}};
    EXPECT_EQ(h.titles(), one("reddit.com: paid time until 19:30."));
}

TEST(NotifierTest, AWalletTopUpNeedsARiseAndANewerAccountFile)
{
    Harness h;
    WalletInfo wallet;
    wallet.currency = {"EUR", 2, "€"};
    wallet.balanceMinor = 100;
    h.facts.linked = true;
    h.facts.wallet = wallet;
    h.facts.accountUpdatedAt = at(17, 0);
    EXPECT_TRUE(h.observe().isEmpty());

    h.facts.wallet->balanceMinor = 350;
    EXPECT_TRUE(h.observe().isEmpty()) << "a rise without a newer account file";
    h.facts.wallet->balanceMinor = 600;
    h.facts.accountUpdatedAt = at(17, 5);
    EXPECT_EQ(h.observe(), (QList<Notice>{{"€2.50 added to your wallet.", "Your balance is now €6.00."}}));
    h.facts.wallet->balanceMinor = 200;
    h.facts.accountUpdatedAt = at(17, 10);
    EXPECT_TRUE(h.observe().isEmpty()) << "a fall";

    h.facts.linked = false;
    h.observe();
    h.facts.linked = true;
    h.facts.wallet->balanceMinor = 900;
    h.facts.accountUpdatedAt = at(17, 20);
    EXPECT_TRUE(h.observe().isEmpty()) << "signing out forgets the balance";
}

TEST(NotifierTest, TheWalletNoticeNeverShowsMinorUnitsAsMajorOnes)
{
    struct Row {
        nv::MoneyCurrency currency;
        qint64 added, balance;
        Notice notice;
    } rows[] = {
        {{"EUR", 2, "€"}, 250, 1250, {"€2.50 added to your wallet.", "Your balance is now €12.50."}},
        {{"INR", 0, "₹"}, 25000000, 25000000, {"₹2,50,000 added to your wallet.", "Your balance is now ₹2,50,000."}},
        // A code we cannot write: major units from the wallet's own digits.
        {{"ZZZ", 2, "Z$"}, 250, 123456, {"Z$2.50 added to your wallet.", "Your balance is now Z$1,234.56."}},
        // Not even the digits are known: the amount is left out.
        {{"ZZZ", -1, "Z$"}, 250, 900, {"Money was added to your wallet.", "Open Norvale to see your new balance."}},
        {{"EUR", 2, "€"}, 250, std::numeric_limits<qint64>::max(),
         {"€2.50 added to your wallet.", "Open Norvale to see your new balance."}},
    };
    for (const Row& r : rows) {
        WalletInfo wallet;
        wallet.currency = r.currency;
        wallet.balanceMinor = r.balance;
        EXPECT_EQ(Notifier::balanceNotice(r.added, wallet, "en"), r.notice) << r.currency.code.toStdString();
    }
}

TEST(NotifierTest, OwnerWarningsFollowTheMoodAndTheSwitch)
{
    nv::Prefs::shared().setBool(nv::QuobiNotifyPrefs::kOwnerWarnKey, false);
    Harness h;
    h.facts.scene.usedShare = 0.8;
    h.facts.scene.minutesLeft = 4;
    EXPECT_TRUE(h.observe().isEmpty());
    EXPECT_TRUE(h.observe().isEmpty()) << "switched off";

    nv::Prefs::shared().setBool(nv::QuobiNotifyPrefs::kOwnerWarnKey, true);
    EXPECT_EQ(h.observe(), (QList<Notice>{{"4 min left today. Still going well.",
                                           "Open Norvale to see how much time is left today."}}));
    h.facts.scene.usedShare = 0.95;
    h.facts.scene.minutesLeft = -3;
    EXPECT_EQ(h.titles(), one("Only 0 min left today. Time to stop?"));
    h.facts.scene.usedShare = 0.2;
    EXPECT_TRUE(h.observe().isEmpty()) << "calm again";
    nv::Prefs::shared().remove(nv::QuobiNotifyPrefs::kOwnerWarnKey);
}

TEST(NotifierTest, NothingIsRecordedBeforeStartOrWhileTheEngineIsAway)
{
    nv::test::FakeNotificationCenter centre;
    Notifier notifier(&centre);
    Notifier::Facts facts;
    facts.installed = true;
    facts.now = at(18, 0);
    facts.yt = PlatformStatus::running(600);
    notifier.observe(facts);
    notifier.postNotice("n1", "T", "B");
    notifier.updateAvailable("2.0");
    EXPECT_TRUE(centre.shown.isEmpty());

    notifier.start();
    facts.yt = PlatformStatus::running(200);
    notifier.observe(facts);
    EXPECT_TRUE(centre.shown.isEmpty()) << "the first observation after start only records";

    facts.installed = false;
    facts.yt = PlatformStatus::blocked(at(19, 0));
    notifier.observe(facts);
    EXPECT_TRUE(centre.shown.isEmpty());
    facts.installed = true; // back after a reinstall: compared with the word from before
    notifier.observe(facts);
    ASSERT_EQ(centre.shown.size(), 1);
    EXPECT_EQ(centre.shown[0].title, "YouTube: time's up. Back at 19:00.");
    EXPECT_NE(centre.shown[0].id, "n1");

    Notifier without(nullptr);
    without.start();
    without.observe(facts);
    without.scheduleStreakReminder();
    EXPECT_FALSE(without.ready());
}

TEST(NotifierTest, ReadyMadeNoticesTheUpdateNoteAndTheStreakReminder)
{
    nv::test::FakeNotificationCenter centre;
    Notifier notifier(&centre);
    EXPECT_TRUE(centre.pendingIds().isEmpty());
    notifier.start();
    EXPECT_EQ(centre.pendingRequest(Notifier::kStreakReminderId),
              (nv::platform::NotificationCenter::Request{Notifier::kStreakReminderId, "Keep your streak today",
                                                         "A few minutes with Norvale keeps your good-days streak going.",
                                                         false}));
    notifier.start();
    EXPECT_EQ(centre.pendingIds().size(), 1);

    notifier.postNotice("notice-7", "Title", "Body");
    notifier.postNotice("notice-7", "Title 2", "Body 2");
    notifier.updateAvailable("2.1");
    ASSERT_EQ(centre.shown.size(), 3);
    EXPECT_EQ(centre.shown[1], (nv::platform::NotificationCenter::Request{"notice-7", "Title 2", "Body 2", true}));
    EXPECT_EQ(centre.shown[2].title, "Norvale 2.1 is ready");
    EXPECT_EQ(centre.shown[2].body, "Open Norvale to install it.");

    nv::Prefs::shared().setBool(nv::QuobiNotifyPrefs::kStreakRemindersKey, false);
    notifier.scheduleStreakReminder();
    EXPECT_TRUE(centre.pendingIds().isEmpty());
    nv::Prefs::shared().setText(nv::QuobiNotifyPrefs::kStreakRemindersKey, "no"); // not a Boolean: on
    notifier.scheduleStreakReminder();
    EXPECT_EQ(centre.pendingIds(), QStringList{Notifier::kStreakReminderId});
    nv::Prefs::shared().remove(nv::QuobiNotifyPrefs::kStreakRemindersKey);
}
