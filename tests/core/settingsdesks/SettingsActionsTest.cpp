#include "core/settingsdesks/SettingsActions.h"
#include "support/Patience.h"

#include "core/base/Prefs.h"
#include "core/onboarding/PermissionDesk.h"
#include "support/QuietGuard.h"
#include "support/TempDir.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>

using namespace nv;

namespace {

struct ActionsFixture {
    std::atomic<int> trusts{0};
    std::atomic<int> removals{0};
    int unregistered = 0;
    int wiped = 0;
    EngineResult answer{true, QStringLiteral("added"), {}};
    SettingsActions::LoginStatus login = SettingsActions::LoginStatus::notRegistered;
    std::unique_ptr<GuardState> state = test::quietGuard();
    SettingsActions actions{[this] {
        SettingsActions::Backend b;
        b.certificateTrusted = [] { return false; };
        b.trustCertificate = [this] {
            ++trusts;
            QThread::msleep(50);
            return answer;
        };
        b.uninstall = [this](Engine::UninstallAction) {
            ++removals;
            QThread::msleep(50);
            return answer;
        };
        b.loginStatus = [this] { return login; };
        b.unregisterLoginItem = [this] { ++unregistered; };
        b.wipe = [this] { ++wiped; };
        return b;
    }()};

    void settle() { ASSERT_TRUE(nv::test::waitUntil([&] { return !actions.running(); }, 5000)); }
};

} // namespace

TEST(SettingsActionsTest, TrustTellsItsOwnSentenceAndASecondStartWaitsForTheFirst)
{
    ActionsFixture f;
    f.actions.trustCert();
    f.actions.trustCert();
    EXPECT_TRUE(f.actions.running());
    f.settle();
    EXPECT_EQ(f.trusts, 1);
    EXPECT_TRUE(f.actions.certOK());
    EXPECT_EQ(f.actions.note(), "Certificate trusted. Quit and reopen your browsers once.");

    f.answer = {false, QStringLiteral("The password dialog was cancelled."), {}};
    f.actions.trustCert();
    f.actions.uninstall(Engine::UninstallAction::request, *f.state);
    f.settle();
    EXPECT_EQ(f.removals, 0);
    EXPECT_FALSE(f.actions.certOK());
    EXPECT_EQ(f.actions.note(), "The password dialog was cancelled.");
}

TEST(SettingsActionsTest, RemovalStepsTrimFailuresAndAConfirmedRemovalClearsEverything)
{
    ActionsFixture f;
    f.answer = {false, QStringLiteral("  Norvale is not installed.\n"), {}};
    f.actions.uninstall(Engine::UninstallAction::confirm, *f.state);
    f.settle();
    EXPECT_EQ(f.actions.note(), "Norvale is not installed.");
    EXPECT_EQ(f.wiped, 0);

    f.answer = {true, QStringLiteral("requested"), {}};
    f.actions.uninstall(Engine::UninstallAction::request, *f.state);
    f.settle();
    EXPECT_EQ(f.actions.note(), "");
    EXPECT_EQ(f.wiped, 0);

    f.actions.uninstall(Engine::UninstallAction::confirm, *f.state);
    f.settle();
    EXPECT_EQ(f.unregistered, 1);
    EXPECT_EQ(f.wiped, 1);
}

TEST(SettingsActionsTest, SelfCheckReadsTheLoginItemAtOnceAndTheCertificateLater)
{
    ActionsFixture f;
    QSignalSpy spy(&f.actions, &SettingsActions::changed);
    f.actions.selfCheck(*f.state);
    EXPECT_EQ(f.actions.loginItem(), SettingsActions::LoginStatus::notRegistered);
    EXPECT_FALSE(f.actions.checkedAt());
    ASSERT_TRUE(nv::test::waitUntil([&] { return f.actions.checkedAt().has_value(); }, 5000));
    EXPECT_FALSE(f.actions.certOK());
    EXPECT_FALSE(f.actions.running());
}

TEST(SettingsActionsTest, StoredChoicesCountOnlyInTheirOwnShape)
{
    test::TempDir dir;
    Prefs prefs(dir.path() + "/prefs.json");
    EXPECT_EQ(SettingsActions::chosenDailyLimit(prefs), 15);
    EXPECT_TRUE(SettingsActions::chosenContentFilter(prefs));
    EXPECT_TRUE(SettingsActions::chosenStrictNetwork(prefs));
    for (const auto& [stored, read] : QList<std::pair<qint64, qint64>>{{5, 5}, {10, 10}, {15, 15}, {20, 15}, {0, 15}}) {
        prefs.setInt("dailyLimit", stored);
        EXPECT_EQ(SettingsActions::chosenDailyLimit(prefs), read) << stored;
    }
    prefs.setText("dailyLimit", "10");
    EXPECT_EQ(SettingsActions::chosenDailyLimit(prefs), 15);
    prefs.setText("contentFilter", "no");
    prefs.setBool("strictNetwork", false);
    EXPECT_TRUE(SettingsActions::chosenContentFilter(prefs));
    EXPECT_FALSE(SettingsActions::chosenStrictNetwork(prefs));
}

TEST(SettingsActionsTest, TheLoginItemWaitsForItsExplanationUnlessPressed)
{
    test::TempDir dir;
    Prefs prefs(dir.path() + "/prefs.json");
    std::atomic<int> writes{0};
    PermissionDesk::Backend b;
    b.registerLoginItem = [&] { ++writes; };
    b.loginItemEnabled = [] { return false; };
    PermissionDesk desk(prefs, b);

    SettingsActions::registerLoginItem(false, desk);
    QTest::qWait(50);
    EXPECT_EQ(writes, 0);
    SettingsActions::registerLoginItem(true, desk);
    ASSERT_TRUE(nv::test::waitUntil([&] { return writes.load() == 1; }, 5000));
    EXPECT_TRUE(desk.loginExplained());
    EXPECT_EQ(prefs.boolValue(PermissionDesk::kLoginExplained), true);
    SettingsActions::registerLoginItem(false, desk);
    ASSERT_TRUE(nv::test::waitUntil([&] { return writes.load() == 2; }, 5000));
}
