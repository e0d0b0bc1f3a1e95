/*
 * Hands out the replacement signer while one is set, else a static one that refuses; the
 * replacement stays its setter's to delete.
 */
#include "platform/PaymentSigner.h"

#include <atomic>

namespace nv::platform {

namespace {
std::atomic<PaymentSigner*> g_replacement{nullptr};
}

PaymentSigner& PaymentSigner::shared()
{
    static UnavailablePaymentSigner none;
    PaymentSigner* replaced = g_replacement.load();
    return replaced ? *replaced : none;
}

void PaymentSigner::setShared(PaymentSigner* signer)
{
    g_replacement.store(signer);
}

} // namespace nv::platform
