// Which engine notices the application leaves to its own screens, and the
// wording of a scheduled filter turn-off: the engine words it with a clock
// time; we tell the day from this computer's filter state, or point to the settings.
#pragma once

#include "core/settings/NVEngineNotice.h"
#include "core/settings/NVFilterState.h"

#include <QSet>

namespace nv::NVNoticePolicy {

// Kinds the application tells in its own way, never as a notification.
const QSet<QString>& saidByTheApp();
// A "filters_scheduled" notice whose text holds a clock time such as 21:00 or 7.30.
bool needsFilterState(const NVEngineNotice& notice);
QString body(const NVEngineNotice& notice, const std::optional<NVFilterState>& filters, const QDateTime& now);

} // namespace nv::NVNoticePolicy
