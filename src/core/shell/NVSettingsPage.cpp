#include "core/shell/NVSettingsPage.h"

#include <array>

namespace nv::NVSettingsPages {

namespace {
constexpr std::array<const char*, 11> kRaw{"root",    "protection", "limits", "limitsAdvanced", "focus",   "schedules",
                                           "account", "look",       "help",   "advanced",       "blockList"};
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

} // namespace nv::NVSettingsPages
