#include "core/wallet/CheckoutOpener.h"

#include "core/wallet/LiveMoneyBackend.h"
#include "platform/UrlOpener.h"

namespace nv::Engine {

bool openCheckout(const QUrl& url)
{
    // The shared opener, not openOutsideLink: a checkout on this machine may be plain http.
    return checkoutURLAllowed(url) && platform::UrlOpener::shared().open(url);
}

} // namespace nv::Engine
