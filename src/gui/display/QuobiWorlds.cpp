/*
 * Reduces a list of sectors to one of two worlds; the overload for the guard state first turns
 * that state into sectors and then applies the same test.
 */
#include "gui/display/QuobiWorlds.h"

#include "core/base/Clock.h"
#include "core/display/NVGuardValues.h"
#include "core/display/NVSectorAdapter.h"

#include <algorithm>

namespace nv::QuobiWorlds {

QuobiWorld of(const QList<NVSector>& sectors)
{
    using Kind = NVSector::State::Kind;
    // An empty list has no shut sector and so gives free.
    const bool shut = std::any_of(sectors.begin(), sectors.end(), [](const NVSector& s) {
        return s.state.kind == Kind::pending || s.state.kind == Kind::focusLock || s.state.kind == Kind::closed;
    });
    return shut ? QuobiWorld::trapped : QuobiWorld::free;
}

QuobiWorld of(const GuardState& state)
{
    return of(NVSectorAdapter::nvSectors(NVGuardValues::withDeepFocus(state), Clock::now()));
}

} // namespace nv::QuobiWorlds
