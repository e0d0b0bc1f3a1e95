/*
 * Keeps one table from section id to the function that builds the section, and a count that rises
 * with each change to it. Makers that need only the guard state are wrapped on entry, so make()
 * has a single kind to call. SettingsScreen notes the count when it builds a page and compares it
 * on its next show, so a late registration still gets drawn.
 */
#include "gui/settings/SettingsSections.h"

#include "core/settingsdesks/LanguageDesk.h"
#include "core/protection/GuardState.h"
#include "core/setupdesks/CategoryDesk.h"
#include "core/setupdesks/EngineRules.h"
#include "core/setupdesks/SetupDesk.h"
#include "core/shell/AppRouter.h"
#include "gui/l10n/LanguageChoices.h"
#include "gui/rules/BlockListPane.h"
#include "gui/settings/CategoryLimitsSection.h"
#include "gui/settings/LanguageSection.h"
#include "gui/settings/LimitsAdvancedRows.h"
#include "gui/settings/SimpleLimitsLines.h"
#include "gui/setup/SetupAnswersSection.h"
#include "core/setupdesks/AboutMeDesk.h"
#include "core/setupdesks/OtherAppsDesk.h"

#include <QCoreApplication>
#include <QMap>

namespace nv::SettingsSections {

namespace {

QMap<QString, PageMaker>& makers()
{
    static QMap<QString, PageMaker> table;
    return table;
}

// The settings pages' one language desk: it outlives the page, which is
// drawn again in the new language after every choice.
LanguageDesk& languageDesk()
{
    static LanguageDesk* desk = new LanguageDesk(LanguageChoices::deskBackend(), QCoreApplication::instance());
    return *desk;
}

quint64& changes()
{
    static quint64 count = 0;
    return count;
}

void goTo(NVSettingsPage page)
{
    AppRouter::shared().setSettingsPage(page);
}

} // namespace

void set(const QString& id, Maker maker)
{
    // Fits a state-only maker to the table's type by dropping the rest of the page's parts. A
    // second maker for the same id replaces the first.
    makers().insert(id, [maker = std::move(maker)](SettingsPageParts& page) { return maker(page.state); });
    ++changes();
}

void setWithPage(const QString& id, PageMaker maker)
{
    makers().insert(id, std::move(maker));
    ++changes();
}

quint64 generation()
{
    return changes();
}

bool has(const QString& id)
{
    return makers().contains(id);
}

QWidget* make(const QString& id, SettingsPageParts& page)
{
    // value() gives an empty function for an unknown id and adds nothing, where operator[] would
    // leave an entry that has() then reports.
    const PageMaker maker = makers().value(id);
    return maker ? maker(page) : nullptr;
}

void registerBuiltIn()
{
    set(QStringLiteral("limit-lines"), [](GuardState& state) {
        return new SimpleLimitsLines(
            state, [] { goTo(NVSettingsPage::limitsAdvanced); },
            [] { AppRouter::shared().setTab(NVDestination::wallet); });
    });
    set(QStringLiteral("categories"), [](GuardState&) {
        return new CategoryLimitsSection(CategoryDesk::shared(), std::nullopt, false);
    });
    set(QStringLiteral("limits-advanced-rows"),
        [](GuardState& state) {
            // walletRuns() is read once, as the section is made.
            return new LimitsAdvancedRows([] { goTo(NVSettingsPage::blockList); }, state.walletRuns());
        });
    set(QStringLiteral("blocklist"), [](GuardState& state) { return new BlockListPane(state); });
    set(QStringLiteral("language"), [](GuardState& state) { return new LanguageSection(state, languageDesk()); });
    set(QStringLiteral("setup"), [](GuardState& state) {
        // The section keeps this pointer in its callback and reads the limits later, so the guard
        // state must outlive the section.
        GuardState* guard = &state;
        auto* section = new SetupAnswersSection(
            SetupDesk::shared(), CategoryDesk::shared(),
            [guard] { return std::pair{guard->limits().yt.daily, guard->limits().ig.daily}; }, Engine::gateVersion);
        section->showAboutMe({state, AboutMeDesk::shared(), OtherAppsDesk::shared()});
        return section;
    });
}

void resetForTests()
{
    makers().clear();
    // Counts on instead of going back to zero: six built-in makers give 6, a reset 7, registering
    // again 13. From zero it would reach 6 again, and a page built at 6 would miss the change.
    ++changes();
}

} // namespace nv::SettingsSections
