// The deep-focus states a device of the account may report, and the text key
// of the reason a device needs attention during deep focus.
#pragma once

#include <QSet>
#include <QString>

#include <optional>

namespace nv::NVDeepDevice {

// "on", "stopped", "not_confirmed".
const QSet<QString>& states();

// The key for "needs_usage", "advanced_protection" or "protection_off"; none otherwise.
std::optional<QString> reasonKey(const std::optional<QString>& reason);

} // namespace nv::NVDeepDevice
