// The wallet area's wiring: the Wallet page with its sheets, and the limits
// desk's spoken outcomes.
#pragma once

namespace nv {

struct AppParts;

namespace WalletWiring {

void wire(AppParts& parts);

} // namespace WalletWiring
} // namespace nv
