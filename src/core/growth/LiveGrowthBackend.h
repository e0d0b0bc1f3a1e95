// The growth operations as engine account operations ("invites",
// "silent-notice", "silent-notice-friend", "silent-notice-end"), relayed by
// the engine to the maker's server, each with the 35-second account time-out.
#pragma once

#include "core/engine/Engine.h"
#include "core/growth/GrowthBackend.h"

#include <functional>

namespace nv {

class LiveGrowthBackend final : public GrowthBackend {
public:
    // Sends one account operation; the account gate when none is given.
    using Send = std::function<ControlReply(const QString& op, const Engine::Items& items)>;

    explicit LiveGrowthBackend(Send send = {});

    GrowthResult<NVInviteInfo> invites() override;
    GrowthResult<NVStopFriend> stopFriend() override;
    GrowthResult<NVStopFriend> addStopFriend(const QString& email, const QString& name,
                                             const QString& language) override;
    GrowthResult<NVStopFriend> endStopFriend() override;

    // The language the server writes to the friend in: "hi" for Hindi codes, else "en".
    static QString lang(const QString& language);

private:
    GrowthResult<NVStopFriend> stopFriendOp(const QString& op, const Engine::Items& items);

    Send m_send;
};

} // namespace nv
