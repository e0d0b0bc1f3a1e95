/*
 * Runs one round at a time to fill the house-ad store: refresh() asks the engine on a background
 * task, fetchList() downloads the list, nextPicture() takes the pictures one after another from
 * the cache or the network, and finish() publishes. Everything collected on the way sits in a
 * shared Round, so readers keep seeing the previous results until the last step. m_asking stays
 * set for the whole round and is cleared only in finish(), so every path, failures included, has
 * to end there. hide() works apart from the rounds.
 */
#include "core/growth/HouseAdsDesk.h"

#include "core/base/Async.h"
#include "core/base/FileRead.h"
#include "core/base/FileWrite.h"
#include "core/base/JSONRead.h"
#include "core/base/Prefs.h"
#include "core/engine/Engine.h"
#include "core/engine/EngineWire.h"
#include "core/engine/RunningEngine.h"
#include "core/growth/HouseAdsFetch.h"
#include "core/install/BuildConfig.h"
#include "core/l10n/NVLanguage.h"
#include "core/protection/GuardState.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

const QString nv::HouseAdsDesk::kHiddenKey = QStringLiteral("nv.houseAds.hidden");

namespace nv {

// Held by shared_ptr because each asynchronous callback keeps it alive until the next step takes
// over.
struct HouseAdsDesk::Round {
    Switch on;
    QString language;
    QList<NVHouseAd> ads;
    QHash<QString, QByteArray> images;
    qsizetype next = 0; // the ad whose picture comes next
};

namespace {

constexpr int kEngineTimeout = 8;

// What the last ping said, else what the protection state's last pass read:
// the desk never reads the engine's files itself on the GUI thread.
qint64 versionNow()
{
    if (const std::optional<qint64> reported = RunningEngine::shared().version())
        return *reported;
    if (const GuardState* state = GuardState::app())
        return state->engineVersion();
    // Zero lies below kFirstVersion, so refresh() stays idle while no version is known.
    return 0;
}

std::optional<QByteArray> askEngineNow()
{
    const std::optional<Engine::RawReply> raw = Engine::rawProxyGET(
        QStringLiteral("config"), {{QStringLiteral("op"), QStringLiteral("house-ads")}}, EngineWire::youtubeHost,
        kEngineTimeout);
    if (!raw)
        return std::nullopt;
    return raw->body;
}

} // namespace

HouseAdsDesk::HouseAdsDesk(QObject* parent) : HouseAdsDesk(Backend{}, parent) {}

HouseAdsDesk::HouseAdsDesk(Backend backend, QObject* parent) : QObject(parent), m_backend(std::move(backend))
{
    // decodes gets no default: until setDecoder() or the caller supplies one, no picture counts as
    // decodable and ads are published without images.
    if (!m_backend.engineVersion)
        m_backend.engineVersion = versionNow;
    if (!m_backend.askEngine)
        m_backend.askEngine = askEngineNow;
    if (m_backend.serverBase.isEmpty())
        m_backend.serverBase = BuildConfig::serverBaseURL();
    if (!m_backend.now)
        m_backend.now = [] { return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0; };
    if (!m_backend.language)
        m_backend.language = NVLanguage::current;
    if (const std::optional<QJsonArray> stored = prefs().list(kHiddenKey)) {
        for (const QJsonValue& id : *stored)
            if (id.isString())
                m_hidden.insert(id.toString());
    }
}

HouseAdsDesk& HouseAdsDesk::shared()
{
    // Never deleted, so no desk destructor runs during static teardown at exit.
    static HouseAdsDesk* desk = new HouseAdsDesk;
    return *desk;
}

Prefs& HouseAdsDesk::prefs() const
{
    return m_backend.prefs ? *m_backend.prefs : Prefs::shared();
}

HouseAdsDesk::Switch HouseAdsDesk::readSwitch(const std::optional<QByteArray>& body)
{
    // A missing or unreadable body gives an empty object, so the flags fall back to false and the
    // switch reads off.
    const QJsonObject json = body ? QJsonDocument::fromJson(*body).object() : QJsonObject();
    const QJsonObject settings = json.value(QStringLiteral("house_ads")).toObject();
    Switch on;
    on.enabled = JSONRead::bool_(json.value(QStringLiteral("ok"))).value_or(false)
        && JSONRead::bool_(json.value(QStringLiteral("known"))).value_or(false)
        && JSONRead::bool_(settings.value(QStringLiteral("enabled"))).value_or(false);
    if (const std::optional<double> age = JSONRead::double_(settings.value(QStringLiteral("min_age")))) {
        // The fraction is dropped, 18.7 becoming 18, and the range test keeps the cast inside
        // qint64; NaN fails the test and leaves the age unset.
        const double whole = std::trunc(*age);
        if (whole >= -9.2e18 && whole <= 9.2e18)
            on.minAge = qint64(whole);
    }
    return on;
}

void HouseAdsDesk::refresh(bool force)
{
    if (m_asking)
        return;
    // Leaves m_lastAsk alone, so an engine updated later can be asked at once.
    if (m_backend.engineVersion() < kFirstVersion)
        return;
    const double now = m_backend.now();
    // force skips only this spacing, not the checks above. After an ask at 1000, a call at 2800 is
    // still refused (1800 <= 1800) and one at 2801 goes through.
    if (!force && m_lastAsk && now - *m_lastAsk <= kSpacing)
        return;
    m_asking = true;
    // Noted before the outcome is known, so a failed round also waits out kSpacing.
    m_lastAsk = now;
    auto round = std::make_shared<Round>();
    round->language = m_backend.language();
    auto ask = m_backend.askEngine;
    inBackground(this, [ask] { return readSwitch(ask()); },
                 [this, round](const Switch& on) {
                     round->on = on;
                     if (on.enabled)
                         fetchList(round);
                     else
                         finish(round);
                 });
}

void HouseAdsDesk::fetchList(std::shared_ptr<Round> round)
{
    QUrl url(m_backend.serverBase + QStringLiteral("/house-ads"));
    // The empty base needs its own test, since "/house-ads" alone is a valid relative QUrl.
    if (m_backend.serverBase.isEmpty() || !url.isValid()) {
        finish(round);
        return;
    }
    // Encoding each value keeps characters such as & from splitting the query: a&b is sent as
    // a%26b.
    url.setQuery(QStringLiteral("platform=") + QString::fromLatin1(QUrl::toPercentEncoding(m_backend.platform))
                     + QStringLiteral("&lang=") + QString::fromLatin1(QUrl::toPercentEncoding(round->language)),
                 QUrl::StrictMode);
    HouseAdsFetch::Request request{url, kMaxList, kTimeoutMs, "application/json", {}};
    HouseAdsFetch::get(request, this, [this, round](std::optional<HouseAdsFetch::Reply> reply) {
        // No reply, or one that is not a JSON object, leaves the list empty; the round still ends
        // as enabled, with no ads.
        if (reply) {
            const QJsonDocument doc = QJsonDocument::fromJson(reply->body);
            if (doc.isObject())
                round->ads = NVHouseAds::list(doc.object(), m_backend.hosts);
        }
        nextPicture(round);
    });
}

void HouseAdsDesk::nextPicture(std::shared_ptr<Round> round)
{
    while (round->next < round->ads.size() && !round->ads[round->next].image)
        ++round->next;
    if (round->next >= round->ads.size()) {
        finish(round);
        return;
    }
    // next moves on before the picture is tried, so a failed one is not retried in this round.
    // With pictures at 0 and 2 of three ads, next goes 0, 1, 2, 3 and then finish() runs.
    const NVHouseAd& ad = round->ads[round->next++];
    const QUrl url = *ad.image;
    const QString id = ad.id;
    const auto allowed = [hosts = m_backend.hosts](const QUrl& u) { return NVHouseAds::imageAllowed(u, hosts); };
    const std::optional<QString> cache = NVHouseAds::cacheFile(url, m_backend.cacheBase);
    // Without a cache path the picture is skipped rather than downloaded; its ad stays in the
    // list.
    if (!allowed(url) || !cache) {
        nextPicture(round);
        return;
    }
    const auto decodes = [this](const QByteArray& bytes) { return m_backend.decodes && m_backend.decodes(bytes); };
    // A cached picture is read only when its size is within the cap, and used only when it decodes.
    if (const std::optional<QByteArray> cached = FileRead::capped(*cache, kMaxPicture); cached && decodes(*cached)) {
        round->images.insert(id, *cached);
        nextPicture(round);
        return;
    }
    HouseAdsFetch::Request request{url, kMaxPicture, kTimeoutMs, {}, allowed};
    HouseAdsFetch::get(request, this, [this, round, id, cache = *cache, allowed, decodes](std::optional<HouseAdsFetch::Reply> reply) {
        // The final address is tested again after redirects, and the lower-case content type makes
        // the prefix test independent of the server's spelling.
        if (reply && allowed(reply->finalUrl) && reply->contentType.startsWith(u"image/") && decodes(reply->body)) {
            FileWrite::atomically(cache, reply->body); // a cache that cannot be written only costs a download
            round->images.insert(id, reply->body);
        }
        nextPicture(round);
    });
}

void HouseAdsDesk::finish(std::shared_ptr<Round> round)
{
    m_asking = false;
    m_enabled = round->on.enabled;
    m_minAge = round->on.minAge;
    // An off switch publishes empty collections, so ads from an earlier round disappear.
    m_ads = round->on.enabled ? round->ads : QList<NVHouseAd>();
    m_images = round->on.enabled ? round->images : QHash<QString, QByteArray>();
    Q_EMIT changed();
}

void HouseAdsDesk::hide(const QString& id)
{
    if (m_hidden.contains(id))
        return;
    m_hidden.insert(id);
    // QSet has no fixed order; sorting stores the same list for the same ids. m_ads is not
    // filtered here, so readers must apply hidden() themselves.
    QStringList sorted(m_hidden.begin(), m_hidden.end());
    sorted.sort();
    prefs().setList(kHiddenKey, QJsonArray::fromStringList(sorted));
    Q_EMIT changed();
}

} // namespace nv
