/*
 * Turns the server's JSON into checked ads and answers the questions of address that go with them.
 * list hands each element to NVHouseAd::fromJson, which returns nothing unless id, title and an
 * allowed link are all there. Links and pictures are measured against one Hosts record, whose
 * lists are compared in lower case. No function here fetches or writes anything; cacheFile only
 * works out a path.
 */
#include "core/growth/NVHouseAds.h"

#include "core/base/Blanks.h"
#include "core/base/JSONRead.h"
#include "core/base/TextCut.h"
#include "core/crypto/Crypto.h"
#include "core/engine/NVNamespace.h"
#include "core/install/BuildConfig.h"
#include "core/install/NVMakerPage.h"

#include <QJsonArray>
#include <QStandardPaths>

#include <cmath>

#ifndef NV_STORE_WEB_HOST
#define NV_STORE_WEB_HOST "apps.apple.com"
#endif

namespace nv {

namespace {

// The first key whose value is a text that is not blank, untrimmed.
std::optional<QString> adText(const QJsonObject& json, std::initializer_list<const char*> keys)
{
    // The order of the keys is their rank. A blank text or a value of another type under an
    // earlier key does not stop the search.
    for (const char* key : keys) {
        const QJsonValue v = json.value(QLatin1String(key));
        if (v.isString() && !Blanks::trimmed(v.toString()).isEmpty())
            return v.toString();
    }
    return std::nullopt;
}

bool allNumbers(const QString& text)
{
    // Walks whole code points, so a character stored as a surrogate pair is judged once and not as
    // two halves.
    for (const char32_t c : text.toUcs4())
        if (!QChar::isNumber(c))
            return false;
    return !text.isEmpty();
}

std::optional<QUrl> allowedLink(const std::optional<QString>& text, const NVHouseAds::Hosts& hosts)
{
    if (!text)
        return std::nullopt;
    // Strict mode makes a malformed address invalid instead of repairing it. The hosts are checked
    // on the address as sent, before its scheme may be rewritten.
    const QUrl url(*text, QUrl::StrictMode);
    if (!url.isValid() || !NVHouseAds::linkAllowed(url, hosts))
        return std::nullopt;
    return NVHouseAds::storeLink(url, hosts);
}

std::optional<qint64> ageOf(const QJsonValue& v)
{
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    // JSON numbers arrive as doubles, so the range is checked before the cast, which is undefined
    // for a value that does not fit. 17.5, -1 or a figure above kMaxAge gives no minimum at all;
    // nothing is rounded or clamped.
    if (!std::isfinite(d) || d != std::floor(d) || d < 0 || d > double(NVHouseAd::kMaxAge))
        return std::nullopt;
    return qint64(d);
}

QString hostOf(const QString& address)
{
    // An address without a scheme parses as a path and gives an empty host.
    return QUrl(address).host().toLower();
}

} // namespace

std::optional<NVHouseAd> NVHouseAd::fromJson(const QJsonValue& value, const NVHouseAds::Hosts& hosts)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject json = value.toObject();
    const std::optional<QString> id = adText(json, {"id"});
    const std::optional<QString> title = adText(json, {"title", "name"});
    if (!id || !title)
        return std::nullopt;

    // Three sources in order of rank: a store id, the "url" inside a "link" object, then the flat
    // text keys. A later one is tried only while no link has been found.
    std::optional<QUrl> link;
    const std::optional<QString> appId = adText(json, {"mac_app_store_id", "app_store_id"});
    if (appId && allNumbers(*appId) && !hosts.storeScheme.isEmpty())
        link = QUrl(hosts.storeScheme + QStringLiteral("://") + hosts.storeWebHost + QStringLiteral("/app/id") + *appId);
    if (!link) {
        const QJsonValue object = json.value(QStringLiteral("link"));
        if (object.isObject()) {
            const QJsonValue url = object.toObject().value(QStringLiteral("url"));
            if (url.isString())
                link = allowedLink(url.toString(), hosts);
        }
    }
    // "link" may be an object or a text; adText passes over an object, so only the text form
    // counts here.
    if (!link)
        link = allowedLink(adText(json, {"app_store_url", "url", "link"}), hosts);
    // A link built from a store id has not been through allowedLink, so this is its only check
    // against the hosts.
    if (!link || !link->isValid() || !NVHouseAds::linkAllowed(*link, hosts))
        return std::nullopt;

    NVHouseAd ad;
    // Cut at grapheme borders, so a joined emoji or an accented letter is never split.
    ad.id = graphemePrefix(*id, kMaxId);
    ad.title = graphemePrefix(*title, kMaxTitle);
    ad.text = graphemePrefix(adText(json, {"text", "body", "subtitle"}).value_or(QString()), kMaxText);
    ad.link = *link;
    // A picture that fails its checks costs the ad only the picture.
    if (const std::optional<QString> image = adText(json, {"image_url", "image"})) {
        const QUrl url(*image, QUrl::StrictMode);
        if (url.isValid() && NVHouseAds::imageAllowed(url, hosts))
            ad.image = url;
    }
    ad.minAge = ageOf(json.value(QStringLiteral("min_age")));
    return ad;
}

namespace NVHouseAds {

const Hosts& Hosts::build()
{
    // Built once, on the first call, and shared from then on; the language makes that first call
    // thread-safe.
    static const Hosts hosts = [] {
        Hosts h;
        h.storeWebHost = QStringLiteral(NV_STORE_WEB_HOST).toLower();
        const QString web = hostOf(NVMakerPage::host());
        const QString bare = web.startsWith(u"www.") ? web.mid(4) : web;
        const QString server = hostOf(BuildConfig::serverBaseURL());
        h.imageHosts = QStringList{bare};
        h.pageHosts = QStringList{bare, QStringLiteral("www.") + bare};
        // An empty entry would match addresses that have no host, so an empty server host is left
        // out.
        if (!server.isEmpty()) {
            h.imageHosts.prepend(server);
            h.pageHosts.append(server);
        }
        h.pageHosts << h.storeWebHost << QStringLiteral("play.google.com");
        return h;
    }();
    return hosts;
}

QList<NVHouseAd> list(const QJsonObject& json, const Hosts& hosts)
{
    const QJsonValue enabled = json.value(QStringLiteral("enabled"));
    // Only an explicit false or 0 switches the ads off; a missing value or one of another type
    // leaves them on.
    if (enabled == QJsonValue(false) || (enabled.isDouble() && enabled.toDouble() == 0))
        return {};
    const QJsonValue items = json.value(QStringLiteral("items"));
    // An "items" array wins even when empty; "ads" is read only when "items" is no array.
    const QJsonArray elements = items.isArray() ? items.toArray() : json.value(QStringLiteral("ads")).toArray();
    QList<NVHouseAd> ads;
    for (const QJsonValue& element : elements) {
        if (auto ad = NVHouseAd::fromJson(element, hosts))
            ads.append(std::move(*ad));
        // The limit counts accepted ads, not elements: with one broken element among six, the
        // other five can all be kept.
        if (ads.size() == kMaxAds)
            break;
    }
    return ads;
}

bool linkAllowed(const QUrl& url, const Hosts& hosts)
{
    const QString scheme = url.scheme().toLower();
    const QString host = url.host().toLower();
    if (scheme.isEmpty())
        return false;
    // The store's own scheme is tied to the store's web host, so it cannot carry any other
    // address.
    if (!hosts.storeScheme.isEmpty() && scheme == hosts.storeScheme)
        return host == hosts.storeWebHost;
    if (scheme == u"https")
        return hosts.pageHosts.contains(host) && url.userInfo().isEmpty();
    return false;
}

bool imageAllowed(const QUrl& url, const Hosts& hosts)
{
    // port() is -1 only when the address names no port, so even a written :443 is refused unless
    // imagePorts is set.
    return url.scheme().toLower() == hosts.imageScheme && hosts.imageHosts.contains(url.host().toLower())
        && url.userInfo().isEmpty() && (hosts.imagePorts || url.port() == -1);
}

QUrl storeLink(const QUrl& url, const Hosts& hosts)
{
    if (hosts.storeScheme.isEmpty() || url.scheme().toLower() != u"https" || url.host().toLower() != hosts.storeWebHost)
        return url;
    // Only the scheme of the copy changes; host, path and query stay. If the result is not valid,
    // the web link is returned.
    QUrl store = url;
    store.setScheme(hosts.storeScheme);
    return store.isValid() ? store : url;
}

std::optional<QString> cacheFile(const QUrl& url, const std::optional<QString>& base)
{
    const QString folder = base ? *base : QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (folder.isEmpty())
        return std::nullopt;
    // The hash gives a name of fixed length in hex digits, so slashes or dots in the address
    // cannot shape the path. The same encoded address gives the same file.
    const QString name = QString::fromLatin1(crypto::sha256(url.toString(QUrl::FullyEncoded).toUtf8()).toHex());
    return folder + u'/' + NVNamespace::bundleId + QStringLiteral("/house-ads/") + name + QStringLiteral(".img");
}

} // namespace NVHouseAds
} // namespace nv
