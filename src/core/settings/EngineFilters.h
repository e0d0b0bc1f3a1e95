// The engine requests that read and switch the content filters. Each needs an
// installed engine of version 35 or later and blocks its thread (8 seconds for
// the status, 35 for a change): call them from a background task.
#pragma once

#include "core/base/Result.h"
#include "core/engine/Engine.h"
#include "core/account/AccountError.h"
#include "core/settings/NVFilterState.h"

namespace nv::Engine {

using FilterResult = Result<NVFilterState, AccountError>;

// The shared op request under "filters", with the timeout of its op.
ControlReply filtersAction(const QString& op, const Items& items);
int filtersTimeout(const QString& op);

FilterResult filterStatus();
// keep: cancel a waiting turn-off; else ask for the turn-off (it waits).
FilterResult changeFilter(NVFilter filter, bool keep);
FilterResult turnOnFilter(NVFilter filter);

} // namespace nv::Engine
