/*
 * Fills three registries the settings area draws on: string keys lead to section makers,
 * SettingsSheet::Kind values to sheet makers, and NVDestination::settings to the page itself. The
 * makers keep no state of their own: they take the GuardState or the page's parts as an argument
 * and join them to shared desks, so separate sections can work on the same desk. A refresh
 * function ties the page to those desks and has them ask again for the current account. In main,
 * wire runs before the window is constructed.
 */
#include "app/SettingsWiring.h"

#include "app/AppParts.h"
#include "core/engine/Engine.h"
#include "core/install/DemoTestBuild.h"
#include "core/install/InstallFlow.h"
#include "core/notify/QuobiNotifyPrefs.h"
#include "core/settingsdesks/FilterDesk.h"
#include "core/support/Feedback.h"
#include "core/wallet/BuyingGuardDesk.h"
#include "gui/account/SignInSheet.h"
#include "gui/design/NVAppearance.h"
#include "gui/focus/FocusLockSheet.h"
#include "gui/l10n/LanguageSheet.h"
#include "gui/mascot/QuobiSoundPlayer.h"
#include "gui/settings/DisplaySection.h"
#include "gui/settings/DoorsSection.h"
#include "gui/settings/FocusLockSection.h"
#include "gui/settings/NotificationSettingsSection.h"
#include "gui/settings/ProtectionSection.h"
#include "gui/settings/SettingsSheet.h"
#include "gui/settings/SoundSettingsSection.h"
#include "gui/setup/UpdateSheet.h"
#include "gui/support/FeedbackView.h"
#include "core/rules/AdjustDesk.h"
#include "core/rules/DailyLimitsDesk.h"
#include "core/settingsdesks/RemovalKeyDesk.h"
#include "core/settingsdesks/RemovalShieldDesk.h"
#include "core/settingsdesks/ShieldOffDesk.h"
#include "gui/design/NVAnnounce.h"
#include "gui/rules/DailyLimitsSection.h"
#include "gui/rules/LimitsAdvancedSwitches.h"
#include "gui/settings/RemovalSection.h"
#include "gui/settings/SettingsScreen.h"
#include "gui/settings/SettingsSections.h"
#include "gui/shell/NVPages.h"
#include "core/account/AccountStore.h"
#include "core/accountdesks/DiagnosticsDesk.h"
#include "core/accountdesks/GuardSnapshot.h"
#include "core/accountdesks/ProductEmailsDesk.h"
#include "core/accountdesks/ReferralDesk.h"
#include "core/accountdesks/SupportDesk.h"
#include "core/accountdesks/WeeklyReportDesk.h"
#include "core/base/Prefs.h"
#include "core/install/Updater.h"
#include "core/protection/GuardState.h"
#include "core/settingscontent/SettingsContent.h"
#include "gui/money/BuyingControlsSection.h"
#include "gui/settings/AdvancedSections.h"
#include "gui/settings/OpenSourceSheet.h"

namespace nv::SettingsWiring {

// Makers given to set receive only the GuardState; those given to setWithPage receive the page's
// parts, such as its open function, its actions or its removal question. A section that comes to
// need one of these has to move from set to setWithPage.
void registerSections()
{
    SettingsSections::registerBuiltIn();
    SettingsSections::set(QStringLiteral("limit"), [](GuardState& s) {
        return new DailyLimitsSection(s, DailyLimitsDesk::shared());
    });
    // Shares the DailyLimitsDesk with the "limit" section above, so both act on one desk.
    SettingsSections::set(QStringLiteral("limits-switches"), [](GuardState& s) {
        return new LimitsAdvancedSwitches(s, DailyLimitsDesk::shared(), AdjustDesk::shared());
    });
    SettingsSections::set(QStringLiteral("display"), [](GuardState&) { return new DisplaySection(NVAppearance::shared()); });
    // walletRuns() is read while the section is being made, so it gives the wallet's state at that
    // moment and not a later one.
    SettingsSections::set(QStringLiteral("sound"), [](GuardState& state) {
        return new SoundSettingsSection(QuobiSoundPlayer::shared(), state.walletRuns());
    });
    SettingsSections::set(QStringLiteral("notifications"), [](GuardState&) {
        return new NotificationSettingsSection(QuobiNotifyPrefs::streakReminders(), QuobiNotifyPrefs::ownerWarn());
    });
    SettingsSections::set(QStringLiteral("doors"), [](GuardState& s) { return new DoorsSection(s); });
    SettingsSections::setWithPage(QStringLiteral("focus"), [](SettingsPageParts& page) {
        // Copied out because the page's parts arrive by reference: the section's callback runs
        // later and must not depend on that reference still being valid.
        auto open = page.open;
        return new FocusLockSection(page.state, [open] { open(SettingsSheet::of(SettingsSheet::Kind::focusLock)); });
    });
    // The BuyingGuardDesk given here also goes to "updates" and "payments", so the one refresh
    // call further down serves all three sections.
    SettingsSections::setWithPage(QStringLiteral("protection"), [](SettingsPageParts& page) {
        return new ProtectionSection({page.state, page.actions, FilterDesk::shared(), BuyingGuardDesk::shared(),
                                      InstallFlow::shared(), page.open, Engine::installedEngineVersion});
    });
    SettingsSections::setWithPage(QStringLiteral("remove"), [](SettingsPageParts& page) {
        // The test edition shows the section as a preview that asks nothing.
        const bool preview = DemoTestBuild::testEdition();
        // The preview gets a function that does nothing rather than an empty std::function,
        // because calling an empty one throws. The type is spelled out so that both branches of
        // the choice agree.
        auto ask = preview ? std::function<void(Engine::UninstallAction)>([](Engine::UninstallAction) {}) : page.asks.removal;
        return new RemovalSection({page.state, page.actions, ask, preview, ShieldOffDesk::shared(), RemovalShieldDesk::shared(),
                                   RemovalKeyDesk::shared(), SettingsContent::engineVersion});
    });
    SettingsSections::set(QStringLiteral("weekly"), [](GuardState& s) { return new WeeklySection(s, WeeklyReportDesk::shared()); });
    SettingsSections::setWithPage(QStringLiteral("widgets"),
                                  [](SettingsPageParts& page) { return new WidgetsSection(page.open, Prefs::shared()); });
    SettingsSections::setWithPage(QStringLiteral("updates"), [](SettingsPageParts& page) {
        return new UpdatesSection(page.state, Updater::shared(), BuyingGuardDesk::shared(), page.open);
    });
    SettingsSections::set(QStringLiteral("payments"),
                          [](GuardState&) { return new BuyingControlsSection(BuyingGuardDesk::shared()); });
    // Each time the page comes on screen, and when the sign-in changes, its desks ask again.
    SettingsScreen::setRefresh([](GuardState& s, bool linkedChanged) {
        // Page shown, sign-in unchanged: linkedChanged is false and all the desks below are asked,
        // the device list only for a linked account. Sign-in changed: linkedChanged is true, and
        // the diagnostics, the buying guard and the legal texts are left out, while emails,
        // referral, weekly report, seller and complaints are asked again.
        const bool linked = s.account().linked;
        // Taken once, so the diagnostics, referral and weekly report desks work from the same
        // picture of the guard.
        const GuardSnapshot snapshot = GuardSnapshot::of(s);
        if (linked)
            AccountStore::shared().loadDevices();
        if (!linkedChanged) {
            DiagnosticsDesk::shared().load(snapshot);
            BuyingGuardDesk::shared().refresh();
        }
        // These calls run for an unlinked account too, with linked false, so a sign-out reaches
        // the desks as well as a sign-in.
        ProductEmailsDesk::shared().refresh(linked);
        ReferralDesk::shared().refresh(snapshot);
        WeeklyReportDesk::shared().refresh(snapshot);
        if (!linkedChanged)
            SupportDesk::shared().refreshLegal(nullptr);
        // A new sign-in may sell through someone else: asked again then.
        SupportDesk::shared().refreshSeller(linked, linkedChanged);
        SupportDesk::shared().refreshComplaints(linked);
    });
    using K = SettingsSheet::Kind;
    SettingsSheets::set(K::signIn, [](const SettingsSheet&, GuardState& s, QWidget* w) { return new SignInSheet(&s, w); });
    SettingsSheets::set(K::update, [](const SettingsSheet&, GuardState& s, QWidget* w) {
        return new UpdateSheet(InstallFlow::shared(), s, nullptr, Engine::bundledEngineVersion, false, w);
    });
    SettingsSheets::set(K::suggest, [](const SettingsSheet&, GuardState&, QWidget* w) {
        return new FeedbackView(Feedback::Kind::site, QString(), Feedback::shared(), w);
    });
    // The lock is started or made longer over the settings, which stay on screen.
    SettingsSheets::set(K::focusLock,
                        [](const SettingsSheet&, GuardState& s, QWidget* w) { return new FocusLockSheet(s, {}, w); });
    SettingsSheets::set(K::openSource, [](const SettingsSheet&, GuardState&, QWidget* w) { return new OpenSourceSheet(w); });
    SettingsSheets::set(K::language,
                        [](const SettingsSheet&, GuardState& s, QWidget* w) { return new LanguageSheet(&s, false, {}, w); });
}

// The parts go unused: what is set up here rests on shared desks and on the GuardState a maker is
// handed later.
void wire(AppParts&)
{
    RemovalKeyDesk::shared().setAnnouncer([](const QString& text) { NVAnnounce::polite(text); });
    // Sections and sheets are registered before the page that shows them.
    registerSections();
    NVPages::setPage(NVDestination::settings, [](GuardState& s) { return new SettingsScreen(s); });
}

} // namespace nv::SettingsWiring
