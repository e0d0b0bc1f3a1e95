// The stand-in's account: one account with a few devices, held in memory.
// It answers the account operations the application sends (codes, sign-in,
// sign-up, status, sign-out, devices, rename, remove, deletion, language, the contact
// change with its proof step) and records diagnostic events, the way the
// application relies on the engine to.
//
// Codes: "123456" signs in, a code of "000000" asks for sign-up first,
// "999999" hits the device limit; any other code is wrong (3 tries). The
// address "slow@example.com" is rate-limited.
#pragma once

#include "tools/engine-sim/EngineSim.h"

namespace nv::sim {

void installAccountReplies(EngineSim& sim);

} // namespace nv::sim
