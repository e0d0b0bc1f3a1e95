#include "core/todaydesks/EngineStats.h"

#include "core/engine/EngineOpAction.h"
#include "core/settings/FeatureRefusal.h"
#include "core/today/NVReportWeeks.h"

namespace nv {

ControlReply StatsChannel::accountAction(const QString& op, const Engine::Items& items)
{
    return Engine::opAction(op, items, QStringLiteral("account"), kTimeout);
}

Engine::StatsSummaryResult Engine::statsSummary()
{
    if (installedEngineVersion() < 35)
        return err(engineOutdated());
    return statsSummaryFrom(StatsChannel::accountAction(QStringLiteral("summary"), {}));
}

Engine::StatsSummaryResult Engine::statsSummaryFrom(const ControlReply& reply)
{
    if (!reply.ok())
        return err(featureRefusal(reply));
    if (std::optional<NVStatsSummary> summary = NVStatsSummary::fromJson(reply.json))
        return *summary;
    return err(AccountError::make(QStringLiteral("unexpected"), QStringLiteral("The answer about your week was incomplete.")));
}

NVWeeklyReportOutcome Engine::weeklyReport(const QString& week)
{
    if (installedEngineVersion() < 35)
        return {};
    Items items;
    if (NVReportWeeks::parse(week))
        items.insert(QStringLiteral("week"), week);
    return NVWeeklyReportOutcome::read(StatsChannel::accountAction(QStringLiteral("weekly-report"), items));
}

} // namespace nv
