/*
 * Registers the schedules section and its row over one shared StudyDesk, so both act on the same
 * desk, and passes that desk's texts on to NVAnnounce.
 */
#include "app/StudyWiring.h"

#include "app/AppParts.h"
#include "core/study/StudyDesk.h"
#include "gui/design/NVAnnounce.h"
#include "gui/settings/SettingsSections.h"
#include "gui/study/SchedulesRow.h"
#include "gui/study/SchedulesSection.h"

namespace nv::StudyWiring {

void registerSections()
{
    SettingsSections::set(QStringLiteral("schedules"),
                          [](GuardState& state) { return new SchedulesSection(state, StudyDesk::shared()); });
    SettingsSections::set(QStringLiteral("schedules-row"),
                          [](GuardState& state) { return new SchedulesRow(state, StudyDesk::shared()); });
}

void wire(AppParts&)
{
    StudyDesk::shared().setAnnouncer([](const QString& text) { NVAnnounce::polite(text); });
    registerSections();
}

} // namespace nv::StudyWiring
