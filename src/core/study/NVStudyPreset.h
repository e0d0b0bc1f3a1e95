// The three ready-made windows a person starts a schedule from.
#pragma once

#include "core/study/NVStudyPlan.h"

namespace nv {

struct NVStudyPreset {
    QString id;
    QString titleKey;
    NVStudy::Slot defaultSlot;

    // sleep, study, work, in that order.
    static const QList<NVStudyPreset>& all();
    static std::optional<NVStudyPreset> of(const QString& id);
    bool operator==(const NVStudyPreset&) const = default;
};

} // namespace nv
