// The engine's statistics requests. They travel as account operations
// through one channel of their own, which tells diagnostics of every refusal
// with the operation's name. Needs an engine of version 35 or later; blocks
// up to 35 seconds, so callers run it off the GUI thread.
#pragma once

#include "core/account/AccountError.h"
#include "core/base/Result.h"
#include "core/engine/ControlReply.h"
#include "core/engine/Engine.h"
#include "core/today/NVStatsSummary.h"
#include "core/todaydesks/NVWeeklyReport.h"

namespace nv {

namespace StatsChannel {
inline constexpr int kTimeout = 35;
// Sends `op` (replacing any "op" among the items) as action "account".
ControlReply accountAction(const QString& op, const Engine::Items& items);
} // namespace StatsChannel

namespace Engine {
using StatsSummaryResult = Result<NVStatsSummary, AccountError>;
// "engine_outdated" without asking below version 35, or when the engine does
// not know the operation; "unexpected" for an answer without any figure.
StatsSummaryResult statsSummary();
// The summary's reply as a summary or a refusal.
StatsSummaryResult statsSummaryFrom(const ControlReply& reply);
// One week's report; the week travels only when it is a readable week key.
NVWeeklyReportOutcome weeklyReport(const QString& week);
} // namespace Engine

} // namespace nv
