// The growth operations answered from memory with sample data, for the
// demonstration: a fixed invitation, and one stop-friend that adding sets
// (under a masked sample address, never the typed one) and ending forgets.
// Safe to call from several background tasks at once.
#pragma once

#include "core/growth/GrowthBackend.h"

#include <QJsonObject>
#include <QMutex>

#include <optional>

namespace nv {

class DemoGrowthBackend final : public GrowthBackend {
public:
    static const QString kSampleCode;
    static const QString kMaskedEmail;

    GrowthResult<NVInviteInfo> invites() override;
    GrowthResult<NVStopFriend> stopFriend() override;
    GrowthResult<NVStopFriend> addStopFriend(const QString& email, const QString& name,
                                             const QString& language) override;
    GrowthResult<NVStopFriend> endStopFriend() override;

    static QJsonObject line(const QString& key, const QString& en, const QString& hi);

private:
    // The stop-friend reply of the moment; takes the lock itself.
    QJsonObject answer();
    static GrowthResult<NVStopFriend> read(const QJsonObject& reply);

    QMutex m_lock;
    std::optional<QJsonObject> m_friend;
};

} // namespace nv
