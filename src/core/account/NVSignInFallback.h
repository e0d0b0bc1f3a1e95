// The words that offer the other one-time-code channel: the button that
// switches to it, and the line that asks for the new kind of identity.
#pragma once

#include "core/account/OTPChannel.h"

#include <QString>

#include <optional>

namespace nv::NVSignInFallback {

QString label(OTPChannel channel, const std::optional<QString>& language = std::nullopt);
QString hint(OTPChannel channel, const std::optional<QString>& language = std::nullopt);

} // namespace nv::NVSignInFallback
