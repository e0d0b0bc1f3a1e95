// Reads and switches the weekly report e-mail through the engine's account
// operation "weekly-email". Blocks up to 35 seconds: call from a background task.
#pragma once

#include "core/base/Result.h"
#include "core/engine/ControlReply.h"
#include "core/account/AccountError.h"
#include "core/settings/NVWeeklyEmail.h"

namespace nv::Engine {

using WeeklyEmailResult = Result<NVWeeklyEmail, AccountError>;

// The read, without a version check of its own (its desk checks first).
ControlReply readWeeklyEmail();
WeeklyEmailResult weeklyEmailAnswer(const ControlReply& reply);
// Needs an installed engine of version 35 or later.
WeeklyEmailResult setWeeklyEmail(bool on);

} // namespace nv::Engine
