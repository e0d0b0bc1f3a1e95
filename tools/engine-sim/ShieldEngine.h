// The stand-in's removal shield: "removal" with op "shield-off" writes the
// moment the shield turns off (after its wait) into removal-shield.off-at in
// the engine folder, and "shield-on" takes it away again. Without the shield
// both are refused with "shield_off".
#pragma once

#include "tools/engine-sim/EngineSim.h"

namespace nv::sim {

// `dir` is the engine folder; the turn-off waits `waitSeconds`.
void installShieldReplies(EngineSim& sim, const QString& dir, qint64 waitSeconds = 3 * 86400);

} // namespace nv::sim
