// The pages inside the settings tab; the router holds the one shown.
#pragma once

#include <QString>

#include <optional>

namespace nv {

enum class NVSettingsPage { root, protection, limits, limitsAdvanced, focus, schedules, account, look, help, advanced, blockList };

namespace NVSettingsPages {
QString rawValue(NVSettingsPage page);
// Only the exact raw values give a page.
std::optional<NVSettingsPage> fromRaw(const QString& raw);
} // namespace NVSettingsPages

} // namespace nv
