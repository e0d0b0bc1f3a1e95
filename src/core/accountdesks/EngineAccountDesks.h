// The account operations behind the small account desks: the account's own
// invitation code and the check before deletion. Both go through the account
// gate and block until the engine answers (35 seconds at most): call them off
// the GUI thread.
#pragma once

#include "core/account/EngineAccount.h"
#include "core/accountdesks/NVDeletionCheck.h"
#include "core/accountdesks/NVReferral.h"

#include <optional>

namespace nv::Engine {

// Nothing when the engine says invitations are switched off for this account.
AccountResult<std::optional<NVReferral>> referrals();
AccountResult<NVDeletionCheck> deletionCheck();

} // namespace nv::Engine
