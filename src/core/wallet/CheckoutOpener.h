// Pay pages open in the person's browser through the one link opener, and
// only addresses the checkout rule accepts (https with a host, or http on
// this machine) ever reach it.
#pragma once

#include <QUrl>

#include <functional>

namespace nv::Engine {

// `done` hears false when the address is refused or nothing opened it.
void openCheckout(const QUrl& url, std::function<void(bool opened)> done);

} // namespace nv::Engine
