#include "core/settings/NVNoticeRound.h"

#include "core/settings/NVNoticePolicy.h"

namespace nv {

std::optional<QStringList> NVNoticeRound::run(const QDateTime& now) const
{
    const Engine::NoticesResult list = notices();
    if (!list)
        return std::nullopt;
    const auto highest = list.value().highestID();

    QList<NVEngineNotice> shown;
    bool needFilters = false;
    for (const NVEngineNotice& notice : list.value().items) {
        if (NVNoticePolicy::saidByTheApp().contains(notice.kind))
            continue;
        shown << notice;
        needFilters = needFilters || NVNoticePolicy::needsFilterState(notice);
    }
    std::optional<NVFilterState> filters;
    if (needFilters) {
        if (const Engine::FilterResult state = filterStatus())
            filters = state.value();
    }
    QStringList texts;
    for (const NVEngineNotice& notice : shown)
        texts << NVNoticePolicy::body(notice, filters, now);
    if (highest)
        acknowledge(*highest);
    return texts;
}

} // namespace nv
