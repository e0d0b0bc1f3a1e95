// Reads and acknowledges the engine's notice queue. Both need an installed
// engine of version 35 or later and block up to 8 seconds.
#pragma once

#include "core/base/Result.h"
#include "core/account/AccountError.h"
#include "core/settings/NVEngineNotice.h"

namespace nv::Engine {

using NoticesResult = Result<NVNoticeList, AccountError>;

NoticesResult notices();
// Whether the engine took the acknowledgement of every notice up to `through`.
bool acknowledgeNotices(qint64 through);

} // namespace nv::Engine
