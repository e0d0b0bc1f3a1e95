#include "core/settings/NVNoticeRound.h"

#include "core/settings/NVNoticePolicy.h"

#include <algorithm>

namespace nv {

std::optional<qint64> NVNoticeRound::Read::ackThrough(qsizetype posted) const
{
    posted = std::clamp<qsizetype>(posted, 0, shown.size());
    std::optional<qint64> firstMissed;
    for (qsizetype i = posted; i < shown.size(); ++i)
        firstMissed = std::min(firstMissed.value_or(shown[i].notice.id), shown[i].notice.id);
    std::optional<qint64> through;
    const auto consider = [&](qint64 id) {
        if (!firstMissed || id < *firstMissed)
            through = std::max(through.value_or(id), id);
    };
    for (qint64 id : leftOut)
        consider(id);
    for (qsizetype i = 0; i < posted; ++i)
        consider(shown[i].notice.id);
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
    if (needFilters) {
        if (const Engine::FilterResult state = filterStatus())
            out.filters = state.value();
    }
    for (const NVEngineNotice& notice : shown)
        out.shown << Shown{notice, NVNoticePolicy::body(notice, out.filters, now)};
    return out;
}

} // namespace nv
