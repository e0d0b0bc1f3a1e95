// Whether the engine has been unable to save its state for ten minutes or
// more, from its answer to a ping ("unsaved_since", seconds since 1970).
#pragma once

#include <QJsonObject>

#include <optional>

namespace nv::DiskFull {

// False when the ping failed. A value that is not a real time reads as absent.
bool fromPing(bool pingOk, const std::optional<QJsonObject>& reply, double answeredAt);

} // namespace nv::DiskFull
