// What kind of identity a person typed into the sign-in field, which decides
// whether a code goes by e-mail, by text message, or cannot go at all.
#pragma once

#include <QString>

namespace nv::NVSignInChannels {

enum class Typed { empty, email, phone, phoneOff };

// Trimmed: nothing is `empty`, anything with "@" is `email`, the rest a phone
// number, refused (`phoneOff`) while text-message codes are not offered.
Typed typed(const QString& who, bool smsOffered);

// The whole address has the shape name@host.tld with a top-level part of two
// characters or more and no white space or second "@" anywhere.
bool looksLikeEmail(const QString& trimmed);

} // namespace nv::NVSignInChannels
