// Asks the engine whether this application version is still acceptable.
// Needs an installed engine of version 35 or later; blocks up to 8 seconds.
#pragma once

#include "core/base/Result.h"
#include "core/account/AccountError.h"
#include "core/settings/NVUpdateGate.h"

namespace nv::Engine {

using UpdateGateResult = Result<NVUpdateGate, AccountError>;

// For this build's version.
UpdateGateResult updateGate();
// For the given version text; "dev" (a build without a version) sends none.
UpdateGateResult updateGate(const QString& appVersion);

} // namespace nv::Engine
