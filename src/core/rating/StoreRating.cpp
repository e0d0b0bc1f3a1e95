#include "core/rating/StoreRating.h"

namespace nv::StoreRating {

void show() {}

bool mayAsk(bool testBuild, bool demo)
{
    if (testBuild || demo)
        return false;
    return false; // no store application here to ask through
}

} // namespace nv::StoreRating
