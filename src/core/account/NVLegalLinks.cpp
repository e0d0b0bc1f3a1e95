/*
 * Turns a JSON text into a web address, giving nullopt when it is missing, not text, malformed
 * under strict parsing or not https.
 */
#include "core/account/NVLegalLinks.h"

namespace nv::NVLegalLinks {

std::optional<QUrl> https(const std::optional<QJsonValue>& value)
{
    if (!value || !value->isString())
        return std::nullopt;
    const QUrl url(value->toString().trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().toLower() != QLatin1String("https"))
        return std::nullopt;
    return url;
}

} // namespace nv::NVLegalLinks
