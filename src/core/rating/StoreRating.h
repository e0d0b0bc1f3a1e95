// The store's own rating request. No store asks for reviews on Linux, so in
// every Linux build mayAsk is false and show does nothing; a build for a
// platform with a store changes only this file.
#pragma once

namespace nv::StoreRating {

void show();
bool mayAsk(bool testBuild, bool demo);

} // namespace nv::StoreRating
