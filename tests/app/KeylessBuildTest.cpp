// A build without the server's keys has no accounts, and says so on the
// account page alone: even when the engine's account file names an account
// with money and a shared budget, Today, Progress and Focus Lock show no
// wallet figure, no wallet words and no "all your devices".
#include "app/AccountWiring.h"
#include "core/account/WalletAvailability.h"
#include "core/shell/AppRouter.h"
#include "core/todaydesks/StatsDesk.h"
#include "core/todaydesks/WeekReportDesk.h"
#include "gui/design/AppFonts.h"
#include "gui/focus/FocusLockSheet.h"
#include "gui/kit/NVRunsText.h"
#include "gui/settings/FocusLockSection.h"
#include "gui/settings/SettingsScreen.h"
#include "gui/settings/SettingsSections.h"
#include "gui/today/ProgressScreen.h"
#include "gui/today/TodayDay.h"
#include "gui/today/TodayScreen.h"
#include "support/MoneyWords.h"
#include "support/Screens.h"
#include "support/QuietGuard.h"
#include "support/VisibleTexts.h"

#include <QApplication>
#include <QJsonArray>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// The texts that speak of an account's money or its other devices.
QStringList accountWords(const QStringList& texts)
{
    QStringList out;
    for (const QString& t : texts)
        if (t.contains(test::moneyWords()) || t.contains(u"all your devices") || t.contains(u"@example.com"))
            out << t;
    return out;
}

QStringList shownTexts(QWidget& w)
{
    w.resize(940, 1400);
    w.show();
    QTest::qWait(50);
    QApplication::processEvents();
    QStringList texts = test::visibleTexts(&w);
    for (const NVRunsText* runs : w.findChildren<NVRunsText*>())
        if (runs->isVisibleTo(&w))
            texts << runs->text();
    return texts;
}

} // namespace

TEST(KeylessBuildTest, NoScreenButTheAccountPageSpeaksOfAnAccount)
{
    AppFonts::registerAll();
    test::guard::Store s;
    test::writeDay(s, test::TodayDay::underway);
    s.folder.json("account.json",
                  QJsonObject{{"linked", true},
                              {"device_id", "d1"},
                              {"shared_budget", true},
                              {"user", QJsonObject{{"email_masked", "s•••@example.com"}}},
                              {"wallet", QJsonObject{{"balance", QJsonObject{{"minor", 50000}, {"currency", "INR"}}},
                                                     {"settings", QJsonObject{{"enabled", true}}}}}});
    // The test build itself holds no server keys.
    auto keyless = test::quietGuard();
    keyless->refresh();
    ASSERT_FALSE(keyless->walletRuns());
    ASSERT_EQ(keyless->walletAvailability().kind, WalletAvailability::Kind::NotInBuild);
    ASSERT_TRUE(keyless->account().linked);

    StatsDesk stats{StatsDesk::Backend{[] { return qint64(45); },
                                       [] { return Engine::StatsSummaryResult(err(AccountError{})); }}};
    WeekReportDesk reports{WeekReportDesk::Backend{
        [](const QString&) { return NVWeeklyReportOutcome::read(ControlReply{200, {{"ok", false}}}); },
        [] { return std::optional<NVStatsSummary>(); }}};
    ProgressScreen progress(*keyless, &stats, &reports);
    EXPECT_EQ(accountWords(shownTexts(progress)), QStringList{});
    TodayScreen today(*keyless, test::idleDoors());
    EXPECT_EQ(accountWords(shownTexts(today)), QStringList{});
    FocusLockSheet lock(*keyless);
    EXPECT_EQ(accountWords(shownTexts(lock)), QStringList{});
    FocusLockSection section(*keyless, [] {});
    EXPECT_EQ(accountWords(shownTexts(section)), QStringList{});
}

// The devices an account file still names are listed, but without the lead
// line about the one budget they share: this build has none.
TEST(KeylessBuildTest, TheDevicesListSpeaksOfNoSharedBudget)
{
    AppFonts::registerAll();
    test::guard::Store s;
    test::writeDay(s, test::TodayDay::underway);
    s.folder.json("account.json",
                  QJsonObject{{"linked", true},
                              {"device_id", "d1"},
                              {"shared_budget", true},
                              {"devices", QJsonArray{QJsonObject{{"id", "d1"}, {"name", "Desk"}, {"platform", "linux"}, {"protection", "on"}},
                                                     QJsonObject{{"id", "d2"}, {"name", "Phone"}, {"platform", "ios"}, {"protection", "on"}}}}});
    auto keyless = test::quietGuard();
    keyless->refresh();
    ASSERT_FALSE(keyless->walletRuns());
    SettingsSections::resetForTests();
    AccountWiring::registerSections();
    AppRouter::shared().setSettingsPage(NVSettingsPage::account);
    SettingsScreen settings(*keyless);
    const QStringList texts = shownTexts(settings);
    EXPECT_TRUE(texts.filter("Phone").size() > 0) << texts.join(u'|').toStdString();
    EXPECT_FALSE(texts.contains("One budget, shared by all of them.")) << texts.join(u'|').toStdString();

    // Signed out, this computer's row speaks of no signing in to share a budget or a wallet by.
    s.folder.json("account.json", QJsonObject{{"linked", false}});
    keyless->refresh();
    ASSERT_FALSE(keyless->account().linked);
    SettingsScreen signedOut(*keyless);
    const QStringList alone = shownTexts(signedOut);
    EXPECT_TRUE(alone.contains("Keeps its own limits and shows its protection here."))
        << alone.join(u'|').toStdString();
    EXPECT_TRUE(accountWords(alone).filter(u"budget").isEmpty()) << alone.join(u'|').toStdString();
    EXPECT_TRUE(alone.filter(u"Signed in, your devices").isEmpty()) << alone.join(u'|').toStdString();
    EXPECT_FALSE(test::saveScreen(&signedOut, "keyless-account-signed-out").isEmpty());
    AppRouter::shared().setSettingsPage(NVSettingsPage::root);
    SettingsSections::resetForTests();
}
