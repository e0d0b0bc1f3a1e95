// The stand-in's removal shield: "removal" with op "shield-off" writes the
// moment the shield turns off (after its wait) into removal-shield.off-at in
// the engine folder, and "shield-on" takes it away again, or turns the shield
// on (the removal-shield marker) when it is off; "shield-off" without the
// shield is refused with "shield_off". "master-key" accepts the key held in
// the folder's master-key file once (it ends a waiting removal request, the
// uninstall.request file), refuses it as "used" after that and any other key
// as "bad_key".
#pragma once

#include "tools/engine-sim/EngineSim.h"

namespace nv::sim {

// `dir` is the engine folder; the turn-off waits `waitSeconds`.
void installShieldReplies(EngineSim& sim, const QString& dir, qint64 waitSeconds = 3 * 86400);

} // namespace nv::sim
