/*
 * Reads the queue once and sorts it into notices to show and ids left out, then words the shown
 * ones. It posts and acknowledges nothing itself; ackThrough gives the caller the number for that.
 */
#include "core/settings/NVNoticeRound.h"

#include "core/settings/NVNoticePolicy.h"

#include <algorithm>

namespace nv {

std::optional<qint64> NVNoticeRound::Read::ackThrough() const
{
    std::optional<qint64> through;
    // Ids left out count too: with 4 shown and 6 left out, the result is 6.
    for (qint64 id : leftOut)
        through = std::max(through.value_or(id), id);
    for (const Shown& s : shown)
        through = std::max(through.value_or(s.notice.id), s.notice.id);
    return through;
}

std::optional<NVNoticeRound::Read> NVNoticeRound::read(const QDateTime& now) const
{
    const Engine::NoticesResult list = notices();
    if (!list)
        return std::nullopt;

    Read out;
    QList<NVEngineNotice> shown;
    bool needFilters = false;
    for (const NVEngineNotice& notice : list.value().items) {
        if (NVNoticePolicy::saidByTheApp().contains(notice.kind)) {
            out.leftOut << notice.id;
            continue;
        }
        shown << notice;
        needFilters = needFilters || NVNoticePolicy::needsFilterState(notice);
    }
    // One read serves every notice. If it fails, the round goes on and the wording does without a
    // day.
    if (needFilters) {
        if (const Engine::FilterResult state = filterStatus())
            out.filters = state.value();
    }
    for (const NVEngineNotice& notice : shown)
        out.shown << Shown{notice, NVNoticePolicy::body(notice, out.filters, now)};
    return out;
}

} // namespace nv
