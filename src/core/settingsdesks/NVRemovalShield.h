// When the Today page invites the person to turn the removal shield on: from
// the third day of use, while the engine is installed, the shield is off, no
// removal is under way and the offer was not answered.
#pragma once

#include <QString>

#include <optional>

namespace nv {
class GuardState;
}

namespace nv::NVRemovalShield {

// The day of use (1 for the first day) of two yyyy-MM-dd day keys (UTC);
// nothing when either key is no date. A first day after today is day 1.
std::optional<int> dayNumber(const QString& firstDay, const QString& today);

// `hidden`: the offer was answered; `channel`: the build's release channel.
bool offerDue(const GuardState& state, bool hidden, const QString& today, const QString& channel);

} // namespace nv::NVRemovalShield
