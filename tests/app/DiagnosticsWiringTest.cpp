// The diagnostics area in the running program: its settings sections on the
// pages that hold them, and the crash report of a killed run.
#include "AppProcess.h"
#include "app/DiagnosticsWiring.h"
#include "app/SettingsWiring.h"
#include "core/accountdesks/DiagnosticsDesk.h"
#include "core/base/EnginePaths.h"
#include "core/engine/Engine.h"
#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"
#include "core/shell/AppRouter.h"
#include "gui/diagnostics/DiagnosticsSection.h"
#include "gui/diagnostics/SelfCheckSection.h"
#include "gui/diagnostics/YourSetupSection.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/settings/SettingsScreen.h"
#include "gui/settings/SettingsSections.h"
#include "support/GuardStore.h"
#include "support/Screens.h"
#include "tools/engine-sim/SelfTestEngine.h"
#include "support/Patience.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

// One SettingsScreen serves both pages: it is built while the router stands at protection, and the
// move to advanced goes through the router alone, so the screen has to follow it.
TEST(DiagnosticsWiringTest, ProtectionAndAdvancedPagesShowTheSections)
{
    test::guard::Store s;
    s.install(54);
    GuardState& g = s.make();
    // The sections are shared by the whole process. Emptying them first also clears what an
    // earlier test left behind when an ASSERT ended it before its own reset.
    SettingsSections::resetForTests();
    DiagnosticsWiring::registerSections();
    AppRouter::shared().setSettingsPage(NVSettingsPage::protection);
    SettingsScreen screen(g);
    screen.resize(940, 1400);
    screen.show();
    EXPECT_TRUE(qobject_cast<YourSetupSection*>(screen.section("your-setup")));
    QTest::qWait(50);
    test::saveScreen(&screen, "settings-protection-page");
    AppRouter::shared().setSettingsPage(NVSettingsPage::advanced);
    EXPECT_TRUE(qobject_cast<SelfCheckSection*>(screen.section("selfcheck")));
    EXPECT_TRUE(qobject_cast<DiagnosticsSection*>(screen.section("diagnostics")));
    QTest::qWait(50);
    test::saveScreen(&screen, "settings-advanced-page");
    AppRouter::shared().setSettingsPage(NVSettingsPage::root);
    SettingsSections::resetForTests();
}

namespace {

// Reads the whole file afresh on each call, so it can be polled. A file that cannot be opened
// gives an empty array, which the test takes as nothing received.
QByteArray received(const test::AppProcess& app)
{
    QFile file(app.engineDir() + "/" + sim::SelfTestEngine::kReceivedFile);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Until this run has marked itself as running.
bool marked(const test::AppProcess& app)
{
    const QString marker = app.home() + "/Norvale/Norvale/run.marker";
    return nv::test::waitUntil([&] { return QFileInfo::exists(marker); }, 15000);
}

} // namespace

// Three runs of one AppProcess: the first is killed once marked, the second starts before sharing
// is allowed and must stay silent, the third starts after it and must send the report.
TEST(DiagnosticsWiringTest, AKilledRunIsReportedOnceSharingIsAllowedAndOnlyThen)
{
    test::AppProcess app;
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(marked(app));
    app.killApp();

    // The next start knows the last run crashed, but the person shares nothing more yet.
    ASSERT_TRUE(app.startAppAgain());
    ASSERT_TRUE(app.waitFor("nv.guard", 15000)) << app.seen().constData();
    // An absence cannot be waited for, so the second run gets a fixed three seconds in which a
    // report could show up.
    QTest::qWait(3000);
    EXPECT_FALSE(received(app).contains("app.crash")) << received(app).constData();
    // This run is killed too, so two killed runs lie behind the third start, and the count at the
    // end must still be one.
    app.killApp();

    // The person agrees (here straight to the engine, as another device could).
    EnginePaths paths;
    paths.engineDir = app.engineDir();
    paths.port = quint16(app.enginePort().toUInt());
    // Engine::control runs in the test's own process, so its paths are pointed at the app's
    // engine. They are put back before the ASSERT, which on failure would leave the function and
    // skip the reset.
    EnginePaths::setCurrent(paths);
    const EngineResult set = Engine::control("diagnostics", {{"op", "set"}, {"optin", "1"}}, "yt", 8);
    EnginePaths::resetCurrent();
    ASSERT_TRUE(set.ok) << set.output.toStdString();

    ASSERT_TRUE(app.startAppAgain());
    EXPECT_TRUE(nv::test::waitUntil([&] { return received(app).contains("app.crash"); }, 15000))
        << received(app).constData() << app.seen().constData();
    EXPECT_EQ(received(app).count("app.crash"), 1);
}

namespace {

// Whether a label or a settings row of `w` reads `text` somewhere in its words.
bool reads(QWidget* w, const QString& text)
{
    // isVisibleTo asks whether the label would show if w did, so hidden parts do not count, while
    // a w that is itself off screen can still be read.
    for (QLabel* label : w->findChildren<QLabel*>())
        if (label->isVisibleTo(w) && label->text().contains(text))
            return true;
    for (NVSettingsRow* row : w->findChildren<NVSettingsRow*>())
        if (row->isVisibleTo(w) && (row->words()->accessibleName().contains(text) || row->words()->accessibleDescription().contains(text)))
            return true;
    return false;
}

} // namespace

TEST(DiagnosticsWiringTest, ProtectionsSelfCheckIsTheLastSelfCheckAdvancedLists)
{
    test::guard::Store s;
    s.install(54);
    GuardState& g = s.make();
    SettingsSections::resetForTests();
    SettingsWiring::registerSections();
    DiagnosticsWiring::registerSections();
    AppRouter::shared().setSettingsPage(NVSettingsPage::protection);
    SettingsScreen screen(g);
    screen.resize(940, 1400);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    auto* checkNow = screen.findChild<QAbstractButton*>("nv.set.checkNow");
    ASSERT_TRUE(checkNow);
    // Opening Settings runs the self-check too; Check now runs it again.
    checkNow->click();
    const DiagnosticsDesk& desk = DiagnosticsDesk::shared();
    // The time is tested before it is dereferenced, as it may not be set yet. Each round reads it
    // anew, so the page is held against the latest run even when another ends meanwhile.
    ASSERT_TRUE(nv::test::waitUntil([&] {
        return desk.lastReportAt() && reads(&screen, " Last run at " + NVFormat::hhmm(*desk.lastReportAt()) + ".");
    }, 20000));
    const QString at = NVFormat::hhmm(*desk.lastReportAt());

    // Advanced lists that same run: its checks and its time, never "No self-checks yet".
    AppRouter::shared().setSettingsPage(NVSettingsPage::advanced);
    auto* list = qobject_cast<SelfCheckSection*>(screen.section("selfcheck"));
    ASSERT_TRUE(list);
    QTest::qWait(50);
    EXPECT_FALSE(reads(list, nv::tr("mac.selfcheck.none")));
    // The anchors keep the match to the two row names, so nv.selfcheck.at is left out. Passed and
    // failed rows count together: with a single failed row, two passed ones make the three.
    const auto rows = list->findChildren<QWidget*>(QRegularExpression("^nv\\.selfcheck\\.(passed|failed)$"));
    EXPECT_EQ(rows.size(), 3);
    EXPECT_TRUE(list->findChild<QWidget*>("nv.selfcheck.failed")); // the certificate, which the page also names
    auto* when = list->findChild<QLabel*>("nv.selfcheck.at");
    ASSERT_TRUE(when);
    EXPECT_TRUE(when->text().contains(at) && when->text().contains("self-check on this computer")) << when->text().toStdString();
    test::saveScreen(&screen, "settings-advanced-self-checks");
    AppRouter::shared().setSettingsPage(NVSettingsPage::root);
    SettingsSections::resetForTests();
}
