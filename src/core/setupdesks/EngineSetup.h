// The engine's side of the setup answers: the account operation
// "setup-profile" that hands them over, and the engine's current preset table
// ("config" op "setup"). Both block for one request: call them off the GUI thread.
#pragma once

#include "core/account/AccountError.h"
#include "core/base/Result.h"
#include "core/engine/ControlReply.h"
#include "core/setup/NVSetupAnswers.h"
#include "core/setup/NVSetupProfileReply.h"
#include "core/setup/NVSetupTable.h"

#include <optional>

namespace nv::Engine {

inline constexpr qint64 kFirstSetupVersion = 39;

using SetupProfileResult = Result<NVSetupProfileReply, AccountError>;

SetupProfileResult sendSetupProfile(const NVSetupAnswers& answers, const std::optional<QString>& displayName);
std::optional<NVSetupTable> serverSetupTable();
// The table in a "config"/"setup" reply: from the server or its cache, with a
// version that matches the table's own.
std::optional<NVSetupTable> setupTable(const ControlReply& reply);

} // namespace nv::Engine
