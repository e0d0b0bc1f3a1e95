// The readers the two device records share.
#pragma once

#include <QJsonValue>

#include <optional>

namespace nv::DeviceRead {

// Only a JSON true or false (the numbers 1 and 0 too); text reads as absent.
std::optional<bool> strictBool(const QJsonValue& v);

} // namespace nv::DeviceRead
