// What the account desks read of the protection state: whether the engine is
// installed and answering, its version, the account, the shared-budget flag,
// the watchdog's last report and the daily limits. The protection state store
// hands the desks one of these; tests build it by hand.
#pragma once

#include "core/account/AccountInfo.h"
#include "core/protection/Health.h"
#include "core/protection/LimitSet.h"

#include <optional>

namespace nv {

class GuardState;

struct GuardSnapshot {
    bool installed = false;
    bool engineRunning = false;
    qint64 engineVersion = 0; // 0 when the version file cannot be read
    AccountInfo account;
    bool sharedBudget = false;
    std::optional<Health> health;
    LimitSet limits;

    bool operator==(const GuardSnapshot&) const = default;

    // What the store publishes now.
    static GuardSnapshot of(const GuardState& state);
};

} // namespace nv
