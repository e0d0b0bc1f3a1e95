// The house ads' rules that hold no state: the list the maker's server sends
// (at most five ads, every one switched off by "enabled": false), the hosts
// a link may lead to and a picture may come from, the rewrite of store web
// links into the store application's scheme, and the cache file of a picture.
#pragma once

#include "core/growth/NVHouseAd.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>

#include <optional>

namespace nv::NVHouseAds {

inline constexpr qsizetype kMaxAds = 5;

// Build settings, all hosts in lower case. Linux has no store application:
// its scheme is empty, so store web links stay https and a bare store id
// gives no link.
struct Hosts {
    QString storeWebHost;
    QString storeScheme;
    QStringList imageHosts; // the maker's server host and web host
    QStringList pageHosts;  // the maker's hosts and the two stores' web hosts
    // Pictures come over https on the default port; tests serve them from loopback.
    QString imageScheme = QStringLiteral("https");
    bool imagePorts = false;

    // The build's own.
    static const Hosts& build();
};

QList<NVHouseAd> list(const QJsonObject& json, const Hosts& hosts = Hosts::build());
bool linkAllowed(const QUrl& url, const Hosts& hosts = Hosts::build());
bool imageAllowed(const QUrl& url, const Hosts& hosts = Hosts::build());
QUrl storeLink(const QUrl& url, const Hosts& hosts = Hosts::build());

// "<base>/<bundle id>/house-ads/<SHA-256 of the address>.img"; the user's
// cache folder when no base is given; nothing without one.
std::optional<QString> cacheFile(const QUrl& url, const std::optional<QString>& base = std::nullopt);

} // namespace nv::NVHouseAds
