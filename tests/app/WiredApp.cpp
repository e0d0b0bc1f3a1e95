/*
 * Builds the whole main window in the test process over a simulated engine, and takes it down
 * again. The constructor fills the simulated world from the given day, refreshes the guard so that
 * it reads that world, then runs the wiring over the shared parts. The window is made partway
 * through, because the later wiring calls run with parts.window set. The destructor removes the
 * window first, then resets the registrations, router and appearance that the process shares.
 */
#include "WiredApp.h"

#include "app/AccountWiring.h"
#include "app/DiagnosticsWiring.h"
#include "app/FocusWiring.h"
#include "app/GrowthWiring.h"
#include "app/ProtectionWiring.h"
#include "app/RulesWiring.h"
#include "app/SettingsWiring.h"
#include "app/StudyWiring.h"
#include "app/SupportWiring.h"
#include "app/TodayWiring.h"
#include "app/WalletWiring.h"
#include "app/WidgetsWiring.h"
#include "core/base/Async.h"
#include "core/shell/AppRouter.h"
#include "core/shell/NVSettingsPage.h"
#include "gui/design/AppFonts.h"
#include "gui/design/NVAppearance.h"
#include "gui/design/NVRootModifier.h"
#include "gui/kit/NVMenuStyle.h"
#include "gui/settings/SettingsSections.h"
#include "gui/settings/SettingsSheet.h"
#include "gui/shell/NVPages.h"

#include <QApplication>
#include <QJsonObject>
#include <QTest>

namespace nv::test {

namespace {

GuardState::Options optionsFor(const WiredApp::Day& start)
{
    GuardState::Options options = SimDay::lookWhenAsked();
    // With wallet and keyless both set, the key count stays as SimDay gave it, while the
    // constructor still writes the starter day.
    if (start.wallet && !start.keyless)
        options.builtInKeyCount = 1;
    return options;
}

} // namespace

WiredApp::WiredApp(const QString& name) : WiredApp(name, Day{})
{
}

WiredApp::WiredApp(const QString& name, const Day& start)
    : day(start.engineVersion), guard(GuardState::Backend::live(), {}, optionsFor(start)), instance(name)
{
    AppFonts::registerAll();
    nvRootEveryWindow();
    NVMenuStyle::install();
    if (start.wallet) {
        day.world.setWalletPage(true);
        day.world.writeStarterDay();
    } else {
        day.world.setAccount(QJsonObject{{QStringLiteral("linked"), true}, {QStringLiteral("device_id"), QStringLiteral("d1")},
                                         {QStringLiteral("user"), QJsonObject{{QStringLiteral("email_masked"), QStringLiteral("a•••@example.com")}}}});
    }
    // Runs after the default account or starter day is written, so it can override either, and
    // before the guard's refresh.
    if (start.prepare)
        start.prepare(day.world);
    if (start.features) {
        features = std::make_unique<sim::FeatureEngine>(day.engine.sim());
        start.features(*features);
        features->setDir(day.engine.folder().path());
    }
    if (start.stats) {
        stats = std::make_unique<sim::StatsEngine>(day.engine.sim());
        // The callback holds a reference to day.world and asks again at each call, so stats must
        // not outlive day.
        stats->setTodayMinutes([&world = day.world] { return world.usedToday() / 60; });
        start.stats(*stats);
    }
    if (start.study) {
        study = std::make_unique<sim::StudyEngine>(day.engine.sim(), day.engine.folder().path());
        start.study(*study);
        day.world.followStudy(study.get());
    }
    guard.refresh();
    ProtectionWiring::wire(parts);
    DiagnosticsWiring::wire(parts);
    RulesWiring::wire(parts);
    TodayWiring::wire(parts);
    WalletWiring::wire(parts);
    SettingsWiring::wire(parts);
    StudyWiring::wire(parts);
    GrowthWiring::wire(parts);
    window = std::make_unique<MainWindow>(guard);
    parts.window = window.get();
    FocusWiring::wire(parts);
    AccountWiring::wire(parts);
    WidgetsWiring::wire(parts);
    SupportWiring::wire(parts);
}

WiredApp::~WiredApp()
{
    window.reset();
    AppRouter::shared().setSettingsPage(NVSettingsPage::root);
    AppRouter::shared().setTab(NVDestination::today);
    NVPages::resetForTests();
    SettingsSections::resetForTests();
    SettingsSheets::resetForTests();
    day.engine->stop();
    features.reset();
    stats.reset();
    // The world was given a bare pointer to study, so it has to let go before study is freed.
    day.world.followStudy(nullptr);
    study.reset();
    // Background jobs may post results to this thread. Waiting first and then processing events
    // delivers them while the guard and other members still exist.
    nv::backgroundPool().waitForDone();
    QCoreApplication::processEvents();
    NVAppearance::resetSharedToDefaultsForTests();
}

void WiredApp::Look::apply() const
{
    NVAppearance::shared().setMode(mode);
    NVAppearance::shared().setTextSize(size);
}

QList<WiredApp::Look> WiredApp::looks()
{
    return {
        {DynamicTypeSize::large, NVAppearance::Mode::light, "100"},
        {DynamicTypeSize::accessibility2, NVAppearance::Mode::light, "200"},
        {DynamicTypeSize::accessibility2, NVAppearance::Mode::dark, "200-dark"},
    };
}

void WiredApp::settle()
{
    // Handling one event can post more, so this takes four rounds, at least 80 ms in all.
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(20);
    }
}

} // namespace nv::test
