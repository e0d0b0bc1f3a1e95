// The store behind the house-ad card. At most once in 1,800 seconds, and
// only with an engine of version 59 or later, it asks the engine whether
// house ads are on (and from which age), fetches the list from the maker's
// server, and fetches the pictures, kept in the user's cache folder without
// expiry; the results are published together. It also keeps the ids the
// person hid, under "nv.houseAds.hidden". GUI thread only; the engine
// question runs off it, the downloads are Qt's asynchronous requests.
#pragma once

#include "core/growth/NVHouseAds.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>

#include <functional>
#include <optional>

namespace nv {

class Prefs;

class HouseAdsDesk : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kFirstVersion = 59;
    static constexpr double kSpacing = 1800;
    static constexpr qint64 kMaxList = 65'536, kMaxPicture = 2'000'000;
    static constexpr int kTimeoutMs = 8000;
    static const QString kHiddenKey;

    // The engine's answer to the house-ads question.
    struct Switch {
        bool enabled = false;
        std::optional<qint64> minAge;
        bool operator==(const Switch&) const = default;
    };

    struct Backend {
        // The running engine's reported version, else the installed one.
        std::function<qint64()> engineVersion;
        // The body of the engine's answer to "config"/"house-ads"; blocks, runs off the GUI thread.
        std::function<std::optional<QByteArray>()> askEngine;
        // The maker's server base (…/norvale/v1); the build's when empty.
        QString serverBase;
        NVHouseAds::Hosts hosts = NVHouseAds::Hosts::build();
        // Where pictures are cached; the user's cache folder when none.
        std::optional<QString> cacheBase;
        // Whether bytes decode as a picture we show (the view layer's decoder).
        std::function<bool(const QByteArray&)> decodes;
        std::function<double()> now; // seconds on the wall clock
        Prefs* prefs = nullptr;      // the shared store when none
        // The platform name sent with the list request.
        QString platform = QStringLiteral("linux");
        // The language of the list (the interface language when empty).
        std::function<QString()> language;
    };

    explicit HouseAdsDesk(QObject* parent = nullptr);
    explicit HouseAdsDesk(Backend backend, QObject* parent = nullptr);
    static HouseAdsDesk& shared();

    bool enabled() const { return m_enabled; }
    std::optional<qint64> minAge() const { return m_minAge; }
    const QList<NVHouseAd>& ads() const { return m_ads; }
    // Picture bytes by ad id; each decodes.
    const QHash<QString, QByteArray>& images() const { return m_images; }
    const QSet<QString>& hidden() const { return m_hidden; }
    bool asking() const { return m_asking; }

    void refresh(bool force = false);
    void hide(const QString& id);
    // The view layer hands in its picture decoder at start-up.
    void setDecoder(std::function<bool(const QByteArray&)> decodes) { m_backend.decodes = std::move(decodes); }

    // The engine's answer read: on only when "ok", "known" and "house_ads.enabled" read true.
    static Switch readSwitch(const std::optional<QByteArray>& body);

Q_SIGNALS:
    void changed();

private:
    struct Round;
    void fetchList(std::shared_ptr<Round> round);
    void nextPicture(std::shared_ptr<Round> round);
    void finish(std::shared_ptr<Round> round);
    Prefs& prefs() const;

    Backend m_backend;
    bool m_enabled = false;
    std::optional<qint64> m_minAge;
    QList<NVHouseAd> m_ads;
    QHash<QString, QByteArray> m_images;
    QSet<QString> m_hidden;
    std::optional<double> m_lastAsk;
    bool m_asking = false;
};

} // namespace nv
