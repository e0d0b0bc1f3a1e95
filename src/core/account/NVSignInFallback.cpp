/*
 * Picks the translated words for a given channel, with separate keys for e-mail and text message;
 * the language is handed on to trArgs, and callers that leave it out pass nullopt.
 */
#include "core/account/NVSignInFallback.h"

#include "core/l10n/NVText.h"

namespace nv::NVSignInFallback {

QString label(OTPChannel channel, const std::optional<QString>& language)
{
    return trArgs(channel == OTPChannel::email ? QStringLiteral("mac.signin.byEmail") : QStringLiteral("mac.signin.bySMS"),
                  {}, language);
}

QString hint(OTPChannel channel, const std::optional<QString>& language)
{
    return trArgs(channel == OTPChannel::email ? QStringLiteral("mac.signin.typeEmail")
                                               : QStringLiteral("mac.signin.typePhone"),
                  {}, language);
}

} // namespace nv::NVSignInFallback
