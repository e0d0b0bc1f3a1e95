// Pay pages open in the person's browser through the one link opener, and
// only addresses the checkout rule accepts (https with a host, or http on
// this machine) ever reach it.
#pragma once

#include <QUrl>

namespace nv::Engine {

// False when the address is refused or the browser did not take it.
bool openCheckout(const QUrl& url);

} // namespace nv::Engine
