#include "core/wallet/CheckoutOpener.h"

#include "core/wallet/LiveMoneyBackend.h"
#include "platform/UrlOpener.h"

namespace nv::Engine {

void openCheckout(const QUrl& url, std::function<void(bool opened)> done)
{
    // The shared opener, not openOutsideLink: a checkout on this machine may
    // be plain http, and the top-up words its own fallback.
    if (!checkoutURLAllowed(url)) {
        done(false);
        return;
    }
    platform::UrlOpener::shared().open(url, std::move(done));
}

} // namespace nv::Engine
