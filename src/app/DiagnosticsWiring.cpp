/*
 * Registers three settings sections by name and starts the daily protection test. Each factory
 * fetches its shared desk when the section is built, not at registration.
 */
#include "app/DiagnosticsWiring.h"

#include "app/AppParts.h"
#include "core/accountdesks/DiagnosticsDesk.h"
#include "core/selftest/ProtectionTestDesk.h"
#include "gui/diagnostics/DiagnosticsSection.h"
#include "gui/diagnostics/SelfCheckSection.h"
#include "gui/diagnostics/YourSetupSection.h"
#include "gui/settings/SettingsSections.h"

namespace nv::DiagnosticsWiring {

void registerSections()
{
    SettingsSections::set(QStringLiteral("your-setup"),
                          [](GuardState& s) { return new YourSetupSection(s, ProtectionTestDesk::shared()); });
    // This section and the diagnostics one below use the same DiagnosticsDesk, so both work on one
    // shared state.
    SettingsSections::set(QStringLiteral("selfcheck"),
                          [](GuardState& s) { return new SelfCheckSection(s, DiagnosticsDesk::shared()); });
    SettingsSections::set(QStringLiteral("diagnostics"),
                          [](GuardState& s) { return new DiagnosticsSection(s, DiagnosticsDesk::shared()); });
}

void wire(AppParts& parts)
{
    registerSections();
    // First look two minutes after start, then hourly; a test once a day.
    ProtectionTestDesk::shared().startDaily(parts.guard);
}

} // namespace nv::DiagnosticsWiring
