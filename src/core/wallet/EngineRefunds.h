// The two wallet requests of top-up refunds: the top-ups that may be given
// back ("refund-options") and the refund of one of them ("refund-topup").
// Both block for up to the wallet action's 35 seconds; call them off the GUI thread.
#pragma once

#include "core/account/EngineAccount.h"
#include "core/engine/ControlReply.h"
#include "core/money/NVRefundOptions.h"
#include "core/money/NVTopupRefundAnswer.h"

namespace nv::Engine {

AccountResult<NVRefundOptions> refundOptions();
// Nothing is sent for an id that is not a valid purchase id ("bad_purchase").
AccountResult<NVTopupRefundAnswer> refundTopup(const QString& purchase);

// The answers read from a reply, for the requests above and their tests.
AccountResult<NVRefundOptions> refundOptionsFrom(const ControlReply& reply);
AccountResult<NVTopupRefundAnswer> refundTopupFrom(const ControlReply& reply);

} // namespace nv::Engine
