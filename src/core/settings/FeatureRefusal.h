// How the engine-feature requests (filters, update gate, notices, weekly
// e-mail) turn a refused reply into the account error the screens show.
#pragma once

#include "core/account/AccountError.h"
#include "core/engine/ControlReply.h"

namespace nv::Engine {

// The reply's own failure, except that an engine which does not know the op
// is told to update, as one below the feature's version is.
AccountError featureRefusal(const ControlReply& reply);

// The failure of a request that was not sent because the engine is too old.
AccountError engineOutdated();

} // namespace nv::Engine
