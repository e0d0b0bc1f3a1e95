/*
 * The ready-made windows live in one constant list, built on first use, and are looked up by id.
 */
#include "core/study/NVStudyPreset.h"

namespace nv {

const QList<NVStudyPreset>& NVStudyPreset::all()
{
    // Sleep ends before it starts, so each of its seven nights runs into the next day.
    static const QList<NVStudyPreset> presets{
        {QStringLiteral("sleep"), QStringLiteral("sched.sleep"),
         {{1, 2, 3, 4, 5, 6, 7}, QStringLiteral("23:00"), QStringLiteral("06:00"), true, true, true}},
        {QStringLiteral("study"), QStringLiteral("sched.study"),
         {{1, 2, 3, 4, 5, 6}, QStringLiteral("09:00"), QStringLiteral("13:00"), true, true, true}},
        {QStringLiteral("work"), QStringLiteral("sched2.work"),
         {{1, 2, 3, 4, 5}, QStringLiteral("10:00"), QStringLiteral("18:00"), true, true, true}},
    };
    return presets;
}

// An id outside the list, such as a draft's "custom", gives none.
std::optional<NVStudyPreset> NVStudyPreset::of(const QString& id)
{
    for (const NVStudyPreset& p : all())
        if (p.id == id)
            return p;
    return std::nullopt;
}

} // namespace nv
