// The privacy policy of the family DNS service that the adult filter relies
// on; the protection section links to it.
#pragma once

#include <QUrl>

namespace nv::NVCloudflare {

inline const QUrl& policy()
{
    static const QUrl url(QStringLiteral("https://www.cloudflare.com/privacypolicy/"));
    return url;
}

} // namespace nv::NVCloudflare
