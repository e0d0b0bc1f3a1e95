// One poll of the engine's notice queue, in the order the notice desk keeps:
// read the queue, leave out what the application tells itself, read the
// filter state once when a notice needs it, word the rest, and acknowledge
// everything received (also what was left out) so none of it comes again.
#pragma once

#include "core/settings/EngineFilters.h"
#include "core/settings/EngineNotices.h"

#include <QStringList>

#include <functional>

namespace nv {

struct NVNoticeRound {
    std::function<Engine::NoticesResult()> notices = &Engine::notices;
    std::function<Engine::FilterResult()> filterStatus = &Engine::filterStatus;
    std::function<bool(qint64)> acknowledge = &Engine::acknowledgeNotices;

    // The texts to show, in queue order; none when the queue could not be read.
    std::optional<QStringList> run(const QDateTime& now) const;
};

} // namespace nv
