/*
 * Holds the fixed facts about the settings pages as tables and switches. Two arrays are read by a
 * page's enum value, so they and the enum must change together, while the switches have defaults
 * that quietly take in a new page. Section lookup walks the same table that homes() hands out, and
 * the lists and map returned by reference are built once, on first use.
 */
#include "core/shell/NVSettingsPage.h"

#include <array>

namespace nv::NVSettingsPages {

namespace {
using P = NVSettingsPage;

// Position is the enum value: limitsAdvanced has value 3 and reads kRaw[3]. An extra entry fails
// to compile, but a missing one leaves a null pointer at the end.
constexpr std::array<const char*, 11> kRaw{"root",    "protection", "limits", "limitsAdvanced", "focus",   "schedules",
                                           "account", "look",       "help",   "advanced",       "blockList"};
// Same order as kRaw. Values may repeat, as settings2.advanced does for two pages, so a title key
// can't be turned back into a page.
constexpr std::array<const char*, 11> kTitle{
    "nav.settings",     "settings.protection.mac", "settings.limits", "settings2.advanced",
    "focus.title",      "focus.tab.sched",         "settings.account", "settings2.look",
    "settings2.help",   "settings2.advanced",      "settings.blockList"};
} // namespace

QString rawValue(NVSettingsPage page)
{
    return QString::fromLatin1(kRaw[static_cast<size_t>(page)]);
}

std::optional<NVSettingsPage> fromRaw(const QString& raw)
{
    for (size_t i = 0; i < kRaw.size(); ++i)
        if (raw == QLatin1String(kRaw[i]))
            return static_cast<NVSettingsPage>(i);
    return std::nullopt;
}

const QList<NVSettingsPage>& allCases()
{
    static const QList<NVSettingsPage> pages = [] {
        QList<NVSettingsPage> out;
        // The count comes from kRaw, so a page without an entry there would be left out.
        for (size_t i = 0; i < kRaw.size(); ++i)
            out << static_cast<NVSettingsPage>(i);
        return out;
    }();
    return pages;
}

QString titleKey(NVSettingsPage page)
{
    return QString::fromLatin1(kTitle[static_cast<size_t>(page)]);
}

const QMap<NVSettingsPage, QStringList>& homes()
{
    static const QMap<NVSettingsPage, QStringList> table{
        {P::protection, {QStringLiteral("protection"), QStringLiteral("your-setup")}},
        {P::limits, {QStringLiteral("limit"), QStringLiteral("limit-lines"), QStringLiteral("doors")}},
        {P::limitsAdvanced,
         {QStringLiteral("limits-switches"), QStringLiteral("categories"), QStringLiteral("limits-advanced-rows")}},
        {P::focus, {QStringLiteral("focus"), QStringLiteral("schedules-row")}},
        {P::schedules, {QStringLiteral("schedules")}},
        {P::account,
         {QStringLiteral("account"), QStringLiteral("devices"), QStringLiteral("payments"), QStringLiteral("invite")}},
        {P::look, {QStringLiteral("language"), QStringLiteral("display"), QStringLiteral("sound")}},
        {P::help, {QStringLiteral("support")}},
        {P::advanced,
         {QStringLiteral("testbuild"), QStringLiteral("selfcheck"), QStringLiteral("notifications"),
          QStringLiteral("stop-friend"), QStringLiteral("weekly"), QStringLiteral("setup"), QStringLiteral("widgets"),
          QStringLiteral("diagnostics"), QStringLiteral("updates"), QStringLiteral("remove")}},
        {P::blockList, {QStringLiteral("blocklist")}},
    };
    return table;
}

std::optional<NVSettingsPage> page(const QString& holding)
{
    // The map is walked in enum order and the first match wins. No id is listed twice, so "doors"
    // gives limits whatever the order.
    for (auto it = homes().cbegin(); it != homes().cend(); ++it)
        if (it.value().contains(holding))
            return it.key();
    return std::nullopt;
}

std::optional<NVSettingsPage> above(NVSettingsPage page)
{
    switch (page) {
    case P::root: return std::nullopt;
    case P::limitsAdvanced: return P::limits;
    case P::schedules: return P::focus;
    case P::blockList: return P::limitsAdvanced;
    // Direct children of the first page land here; deeper pages need their own case. From
    // blockList the way back runs through limitsAdvanced and limits to root.
    default: return P::root;
    }
}

QString icon(NVSettingsPage page)
{
    switch (page) {
    case P::protection: return QStringLiteral("checkmark.shield");
    case P::limits: return QStringLiteral("hourglass");
    case P::focus: return QStringLiteral("moon.zzz");
    case P::account: return QStringLiteral("person.crop.circle");
    case P::look: return QStringLiteral("globe");
    case P::help: return QStringLiteral("questionmark.circle");
    // Shared by advanced and by the pages that have no row on the first page.
    default: return QStringLiteral("slider.horizontal.3");
    }
}

const QList<NVSettingsPage>& firstPageRows()
{
    static const QList<NVSettingsPage> rows{P::protection, P::limits, P::focus, P::account,
                                            P::look,       P::help,   P::advanced};
    return rows;
}

} // namespace nv::NVSettingsPages
