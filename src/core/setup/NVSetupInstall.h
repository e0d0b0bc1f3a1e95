// The engine's install arguments that a strictness card stands for.
#pragma once

#include "core/setup/NVSetupTable.h"

namespace nv {

struct NVSetupInstall {
    bool contentFilter = true;
    bool strictNetwork = false;
    qint64 dailyMinutes = 15; // 5, 10 or 15
    qint64 ytMinutes = 15;    // never above dailyMinutes
    qint64 igMinutes = 15;

    bool operator==(const NVSetupInstall&) const = default;

    static NVSetupInstall arguments(const NVSetupTable::Card& card, bool strictDefault);
};

} // namespace nv
