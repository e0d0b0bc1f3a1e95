/*
 * Accepts JSON booleans and the exact numbers 1 and 0; anything else, such as 2 or "true", gives
 * none.
 */
#include "core/account/DeviceRead.h"

namespace nv::DeviceRead {

std::optional<bool> strictBool(const QJsonValue& v)
{
    if (v.isBool())
        return v.toBool();
    if (v.isDouble()) {
        if (v.toDouble() == 1.0)
            return true;
        if (v.toDouble() == 0.0)
            return false;
    }
    return std::nullopt;
}

} // namespace nv::DeviceRead
