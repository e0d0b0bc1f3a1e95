// The deep-focus state read with its engine version gate.
#pragma once

#include "core/base/Result.h"
#include "core/focus/V3DeepState.h"
#include "core/wallet/MoneyError.h"

namespace nv::Engine {

// Engines before 43 keep no deep state: refused at once, nothing sent.
Result<V3DeepState, MoneyError> deepGet(bool fresh);

} // namespace nv::Engine
