// The pages inside the settings tab; the router holds the one shown. Each page
// has a title, the settings sections that live on it (by section id) and the
// page above it that its header leads back to.
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace nv {

enum class NVSettingsPage { root, protection, limits, limitsAdvanced, focus, schedules, account, look, help, advanced, blockList };

namespace NVSettingsPages {
QString rawValue(NVSettingsPage page);
// Only the exact raw values give a page.
std::optional<NVSettingsPage> fromRaw(const QString& raw);

// Every page, in declaration order.
const QList<NVSettingsPage>& allCases();
QString titleKey(NVSettingsPage page);
// Page to its ordered section ids; the first page has no entry.
const QMap<NVSettingsPage, QStringList>& homes();
// The page whose sections hold the id (exact match), or none.
std::optional<NVSettingsPage> page(const QString& holding);
// The page the header's back button leads to; none for the first page.
std::optional<NVSettingsPage> above(NVSettingsPage page);
// The symbol of the page's row on the first page.
QString icon(NVSettingsPage page);
// The pages the first page lists, top to bottom.
const QList<NVSettingsPage>& firstPageRows();
} // namespace NVSettingsPages

} // namespace nv
