/*
 * Fills the limits record from JSON in one pass, without checking the figures against each other.
 * Plain amounts fall back to 0, while limits, pending changes and times stay none when unreadable.
 */
#include "core/money/WalletLimits.h"

#include "core/base/JSONRead.h"
#include "core/money/MoneyRead.h"

namespace nv {

WalletLimits::WalletLimits(const std::optional<QJsonObject>& json)
{
    if (!json)
        return;
    const QJsonObject& o = *json;
    const auto n = [&](const char* key) { return JSONRead::int_(o.value(QLatin1String(key))); };
    const auto t = [&](const char* key) { return JSONRead::date(o.value(QLatin1String(key))); };
    dayCapMinor = n("day_cap_minor").value_or(0);
    dayMaxMinor = n("day_max_minor").value_or(0);
    // Kept as none when missing, because dayInForce() falls back to the ceiling only then: with a
    // cap of 1000, no limit gives 1000, but a limit of 0 gives 0.
    dayLimitMinor = n("day_limit_minor");
    pendingDayLimitMinor = n("pending_day_limit_minor");
    pendingDayAt = t("pending_day_at");
    monthlyCapMinor = n("monthly_cap_minor").value_or(0);
    monthlyMaxMinor = n("monthly_max_minor").value_or(0);
    monthlyLimitMinor = n("monthly_limit_minor");
    pendingLimitMinor = n("pending_limit_minor");
    pendingAt = t("pending_at");
    spentTodayMinor = n("spent_today_minor").value_or(0);
    spentMonthMinor = n("spent_month_minor").value_or(0);
    dayResetsAt = t("day_resets_at");
    monthResetsAt = t("month_resets_at");
    dayOptions = MoneyRead::amounts(o.value(QStringLiteral("day_options_minor")));
    monthOptions = MoneyRead::amounts(o.value(QStringLiteral("month_options_minor")));
}

} // namespace nv
