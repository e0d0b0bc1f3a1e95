// Where the growth desks send their requests: one blocking operation per
// request, answering with a record or the issue that stopped it. The live
// backend goes through the engine; the demo one answers from memory.
// Call the operations off the GUI thread.
#pragma once

#include "core/base/Result.h"
#include "core/growth/NVGrowthIssue.h"
#include "core/growth/NVInviteInfo.h"
#include "core/growth/NVStopFriend.h"

namespace nv {

template <typename T>
using GrowthResult = Result<T, NVGrowthIssue>;

class GrowthBackend {
public:
    virtual ~GrowthBackend() = default;
    virtual GrowthResult<NVInviteInfo> invites() = 0;
    virtual GrowthResult<NVStopFriend> stopFriend() = 0;
    virtual GrowthResult<NVStopFriend> addStopFriend(const QString& email, const QString& name,
                                                     const QString& language) = 0;
    virtual GrowthResult<NVStopFriend> endStopFriend() = 0;
};

} // namespace nv
