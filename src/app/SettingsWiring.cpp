#include "app/SettingsWiring.h"

#include "app/AppParts.h"
#include "core/rules/AdjustDesk.h"
#include "core/rules/DailyLimitsDesk.h"
#include "core/settingsdesks/RemovalKeyDesk.h"
#include "core/settingsdesks/RemovalShieldDesk.h"
#include "core/settingsdesks/ShieldOffDesk.h"
#include "gui/design/NVAnnounce.h"
#include "gui/mascot/ThemeCards.h"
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
    SettingsSections::set(QStringLiteral("display"), [](GuardState&) { return new ThemeCards; });
    SettingsSections::set(QStringLiteral("remove"), [](GuardState& s) {
        return new RemovalSection(s, ShieldOffDesk::shared(), RemovalShieldDesk::shared(), RemovalKeyDesk::shared());
    });
    NVPages::setPage(NVDestination::settings, [](GuardState& s) { return new SettingsScreen(s); });
}

} // namespace nv::SettingsWiring
