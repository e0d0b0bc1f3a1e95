/*
 * Gathers the texts and state of the tax state row, keeping a picked state only if the loaded list
 * contains it.
 */
#include "core/money/RechargeStatePick.h"

#include "core/l10n/NVText.h"

#include <algorithm>

namespace nv {

RechargeStatePick RechargeStatePick::make(const std::optional<QList<NVSetupRegion>>& regions,
                                          const std::optional<QString>& chosen, bool failed, const QString& language)
{
    RechargeStatePick p;
    p.label = nv::tr(QStringLiteral("setup2.place.state"), inLanguage(language));
    p.placeholder = nv::tr(QStringLiteral("setup2.place.pickState"), inLanguage(language));
    p.why = nv::tr(QStringLiteral("recharge.stateWhy"), inLanguage(language));
    p.regions = regions;
    p.failed = failed;
    // holdsPayment() looks at `chosen` alone, not at the list, so a code the list lacks must be
    // left out here to keep payment held.
    if (chosen && regions
        && std::any_of(regions->begin(), regions->end(), [&](const NVSetupRegion& r) { return r.code == *chosen; }))
        p.chosen = chosen;
    return p;
}

} // namespace nv
