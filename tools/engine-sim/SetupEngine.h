// Stateful replies of the stand-in for the setup and category rules: the
// engine's preset table ("config"/"setup"), the hand-over of the setup answers
// (account op "setup-profile") and the live category table ("rules": ops
// "categories" and "category-level"). A stricter level applies at once and
// drops a loosening that waits; a looser one waits until a later day; sending
// what is in force keeps it. Engines below version 40 answer "rules" with
// "unknown_op", below 39 "setup" and "setup-profile" as well.
//
// It also signs what the engine and the server sign: the engine's
// configuration file config.json and the server's setup packs (ES256 JWS).
//
// Tests reach the state through the setters; one lock guards everything,
// since the server answers on its own thread.
#pragma once

#include "tools/engine-sim/EngineSim.h"

#include <QJsonArray>
#include <QMutex>

#include <functional>

namespace nv::sim {

class SetupEngine {
public:
    struct Category {
        QString name;
        qint64 level = 0;
        std::optional<QJsonObject> sent;    // {"off": …, "minutes": …} the person chose
        std::optional<qint64> pendingLevel; // a loosening that waits
        std::optional<QJsonObject> pendingValue;
        double pendingAt = 0;
    };

    // Installs its handlers on `sim`, which must outlive it.
    explicit SetupEngine(EngineSim& sim);
    // Its handlers point here, so the stand-in stops serving before this goes.
    ~SetupEngine();

    void setNow(std::function<double()> now);
    // How long a loosening waits.
    void setLooseningDelay(double seconds);
    void setSignedIn(bool signedIn);

    Category category(const QString& id) const;
    void setCategory(const QString& id, const Category& category);
    // The members of the "rules" answers besides the table (tests break it on purpose).
    void setTableOverride(const std::optional<QJsonObject>& reply);

    // The "config"/"setup" answer's table and the version it claims.
    void setSetupTable(const QJsonObject& table, const QJsonValue& version, const QString& source = QStringLiteral("server"));

    // What the last "setup-profile" carried, and how many came.
    QMap<QString, QString> lastProfile() const;
    int profiles() const;
    // The answer to "setup-profile" besides "ok" (default: saved, sent when signed in).
    void setProfileReply(const std::optional<QJsonObject>& members);
    // Holds each "setup-profile" answer back this long, so a test can change
    // the answers while one is on its way.
    void setProfileDelay(int ms);

    // `action`/`op` answers ok false with this code (and message) until cleared;
    // the code "garbled" answers with a body that is not JSON instead.
    void refuse(const QString& action, const QString& op, const QString& code, const QString& message = {});
    void clearRefusals();

    // A compact ES256 JWS over the payload with `kid` and `typ` in its header.
    static QString signJWS(const QJsonObject& payload, const QByteArray& privateKey, const QString& kid,
                           const QString& typ);
    // The public half of a key as a JSON Web Key Set of one key.
    static QString jwks(const QByteArray& privateKey, const QString& kid);
    // Writes config.json as the engine does: {"jws": …} with the free-time record.
    static bool writeConfig(const QString& path, const QJsonObject& freeTime, const QByteArray& privateKey,
                            const QString& kid, const QString& typ = QStringLiteral("nv-config"));

private:
    void install();
    QJsonObject tableHeld() const;
    Answer categories();
    Answer categoryLevel(const Request& request);
    std::optional<Answer> refusal(const QString& action, const QString& op) const; // with the lock held
    double now() const;

    EngineSim& m_sim;
    mutable QMutex m_lock;
    std::function<double()> m_now;
    double m_delay = 3 * 86400 + 43200;
    bool m_signedIn = true;
    QStringList m_order;
    QMap<QString, Category> m_categories;
    std::optional<QJsonObject> m_tableOverride;
    QJsonObject m_setupTable;
    QJsonValue m_setupVersion;
    QString m_setupSource;
    QMap<QString, QString> m_lastProfile;
    int m_profiles = 0;
    std::optional<QJsonObject> m_profileReply;
    int m_profileDelay = 0;
    Refusals m_refusals;
};

} // namespace nv::sim
