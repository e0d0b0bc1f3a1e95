// What kind of identity a person typed into the sign-in field, which decides
// whether a code goes by e-mail, by text message, or cannot go at all.
#pragma once

#include "core/account/OTPChannel.h"

#include <QString>

#include <optional>

namespace nv::NVSignInChannels {

enum class Typed { empty, email, phone, phoneOff };

// Trimmed: nothing is `empty`, anything with "@" is `email`, the rest a phone
// number, refused (`phoneOff`) while text-message codes are not offered.
Typed typed(const QString& who, bool smsOffered);

// The whole address has the shape name@host.tld with a top-level part of two
// characters or more and no white space or second "@" anywhere.
bool looksLikeEmail(const QString& trimmed);

// Where a code goes, and by which channel.
struct Destination {
    OTPChannel channel = OTPChannel::email;
    QString to;
    bool operator==(const Destination&) const = default;
};

// The trimmed text with "@" as the address it is (letter case kept) when it
// has an address's shape; any other text as the number in E.164 form, for
// the region's dialling plan when national. None when it is not a right one.
std::optional<Destination> destination(const QString& typed, const QString& region);

} // namespace nv::NVSignInChannels
