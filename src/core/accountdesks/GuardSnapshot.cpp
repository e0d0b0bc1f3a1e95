/*
 * Copies the store's published values into a plain struct, so a desk can hold them through a
 * background request while the store moves on.
 */
#include "core/accountdesks/GuardSnapshot.h"

#include "core/protection/GuardState.h"

namespace nv {

GuardSnapshot GuardSnapshot::of(const GuardState& state)
{
    GuardSnapshot s;
    s.installed = state.installed();
    s.engineRunning = state.engineRunning();
    s.engineVersion = state.engineVersion();
    s.account = state.account();
    s.sharedBudget = state.sharedBudget();
    s.health = state.health();
    s.limits = state.limits();
    return s;
}

} // namespace nv
