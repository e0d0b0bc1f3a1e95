// Sorts the reason code the account gives for a device whose protection went
// off into the few kinds the screens explain ("mac.alert.reason.<kind>").
#pragma once

#include <QString>

#include <optional>

namespace nv {

enum class NVOffReason { silent, noCheckIn, service, permission, removed, selfCheck, unknown };

namespace OffReason {

// Case-insensitive; no code, or a code not in the table, is unknown.
NVOffReason of(const std::optional<QString>& code);
QString name(NVOffReason reason);
// The text key of the kind, for example "mac.alert.reason.noCheckIn".
QString key(NVOffReason reason);

} // namespace OffReason

} // namespace nv
