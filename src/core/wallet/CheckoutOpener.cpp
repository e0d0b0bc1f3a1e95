#include "core/wallet/CheckoutOpener.h"

#include "core/wallet/LiveMoneyBackend.h"

namespace nv::Engine {

bool openCheckout(const QUrl& url)
{
    // Until the shared link opener is in, no page is handed to the browser:
    // the caller reports it unopened and offers the address to copy.
    return checkoutURLAllowed(url) && false;
}

} // namespace nv::Engine
