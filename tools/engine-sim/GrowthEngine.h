// The stand-in's growth: account ops "invites" (a fixed code and its link on
// the maker's web host) and the stop-friend notice ("silent-notice",
// "silent-notice-friend" with email, name and lang, "silent-notice-end"). It
// keeps one friend under a masked address, refuses an address without an at
// sign with bad_email and a second friend with friend_exists, and any op with
// a code a test asks for (rate_limited, say). It also answers the house-ads
// question ("config"/"house-ads", from engine 59: on, with no minimum age
// unless a test sets one). One lock guards the state, since
// the server answers on its own thread.
#pragma once

#include "tools/engine-sim/EngineSim.h"

#include <QMutex>

#include <optional>

namespace nv::sim {

class GrowthEngine {
public:
    static inline const QString kCode = QStringLiteral("FLY-4821");
    static inline const QString kLink = QStringLiteral("https://www.norvale.app/norvale/i/FLY-4821");

    explicit GrowthEngine(EngineSim& sim);
    ~GrowthEngine();

    // Every later ask of `op` ("invites", "silent-notice", ...) is refused with `code`.
    void refuse(const QString& op, const QString& code);
    void clearRefusals();
    // Whether naming a friend is open (the reply's friend_available).
    void setFriendAvailable(bool available);
    int asked(const QString& op) const;
    // The house-ads switch and minimum age the engine reports.
    void setHouseAds(bool on, std::optional<double> minAge = std::nullopt);
    // What the last "silent-notice-friend" carried.
    QMap<QString, QString> lastFriendItems() const;

    static QString masked(const QString& email);

private:
    Answer answer(const Request& request);
    Answer houseAds();
    QJsonObject stateHeld() const;

    EngineSim& m_sim;
    mutable QMutex m_lock;
    Refusals m_refusals;
    std::optional<QJsonObject> m_friend;
    bool m_friendAvailable = true;
    bool m_houseAds = true;
    std::optional<double> m_minAge;
    QMap<QString, int> m_asked;
    QMap<QString, QString> m_lastFriend;
};

} // namespace nv::sim
