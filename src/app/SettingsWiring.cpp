#include "app/SettingsWiring.h"

#include "app/AppParts.h"
#include "core/engine/Engine.h"
#include "core/install/InstallFlow.h"
#include "core/notify/QuobiNotifyPrefs.h"
#include "core/settingsdesks/FilterDesk.h"
#include "core/shell/AppRouter.h"
#include "core/support/Feedback.h"
#include "core/wallet/BuyingGuardDesk.h"
#include "gui/account/SignInSheet.h"
#include "gui/design/NVAppearance.h"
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

namespace nv::SettingsWiring {

void wire(AppParts&)
{
    RemovalKeyDesk::shared().setAnnouncer([](const QString& text) { NVAnnounce::polite(text); });
    SettingsSections::registerBuiltIn();
    SettingsSections::set(QStringLiteral("limit"), [](GuardState& s) {
        return new DailyLimitsSection(s, DailyLimitsDesk::shared());
    });
    SettingsSections::set(QStringLiteral("limits-switches"), [](GuardState& s) {
        return new LimitsAdvancedSwitches(s, DailyLimitsDesk::shared(), AdjustDesk::shared());
    });
    SettingsSections::set(QStringLiteral("display"), [](GuardState&) { return new DisplaySection(NVAppearance::shared()); });
    SettingsSections::set(QStringLiteral("sound"), [](GuardState&) { return new SoundSettingsSection(QuobiSoundPlayer::shared()); });
    SettingsSections::set(QStringLiteral("notifications"), [](GuardState&) {
        return new NotificationSettingsSection(QuobiNotifyPrefs::streakReminders(), QuobiNotifyPrefs::ownerWarn());
    });
    SettingsSections::set(QStringLiteral("doors"), [](GuardState& s) { return new DoorsSection(s); });
    SettingsSections::setWithPage(QStringLiteral("focus"), [](SettingsPageParts& page) {
        auto open = page.open;
        return new FocusLockSection(page.state, [open] {
            // Until the focus area brings its sheet, its page takes the request.
            if (SettingsSheets::has(SettingsSheet::Kind::focusLock))
                open(SettingsSheet::of(SettingsSheet::Kind::focusLock));
            else
                AppRouter::shared().open(AppRouter::Destination::focusLock);
        });
    });
    SettingsSections::setWithPage(QStringLiteral("protection"), [](SettingsPageParts& page) {
        return new ProtectionSection({page.state, page.actions, FilterDesk::shared(), BuyingGuardDesk::shared(),
                                      InstallFlow::shared(), page.open, Engine::installedEngineVersion});
    });
    SettingsSections::set(QStringLiteral("remove"), [](GuardState& s) {
        return new RemovalSection(s, ShieldOffDesk::shared(), RemovalShieldDesk::shared(), RemovalKeyDesk::shared());
    });
    using K = SettingsSheet::Kind;
    SettingsSheets::set(K::signIn, [](const SettingsSheet&, GuardState& s, QWidget* w) { return new SignInSheet(&s, w); });
    SettingsSheets::set(K::update, [](const SettingsSheet&, GuardState& s, QWidget* w) {
        return new UpdateSheet(InstallFlow::shared(), s, nullptr, Engine::bundledEngineVersion, false, w);
    });
    SettingsSheets::set(K::suggest, [](const SettingsSheet&, GuardState&, QWidget* w) {
        return new FeedbackView(Feedback::Kind::improvement, QString(), Feedback::shared(), w);
    });
    SettingsSheets::set(K::language,
                        [](const SettingsSheet&, GuardState& s, QWidget* w) { return new LanguageSheet(&s, false, {}, w); });
    NVPages::setPage(NVDestination::settings, [](GuardState& s) { return new SettingsScreen(s); });
}

} // namespace nv::SettingsWiring
