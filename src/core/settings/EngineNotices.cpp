/*
 * Sends two ops of one engine action, a read of the queue and an acknowledgement. Both check the
 * engine's version first, so one that is too old gets no request. The read tells its failures
 * apart, while the acknowledgement folds them all into false.
 */
#include "core/settings/EngineNotices.h"

#include "core/engine/EngineOpAction.h"
#include "core/settings/FeatureRefusal.h"

namespace nv::Engine {

namespace {
constexpr qint64 kNoticesFirstVersion = 35;
const QString kAction = QStringLiteral("notices");
} // namespace

NoticesResult notices()
{
    if (installedEngineVersion() < kNoticesFirstVersion)
        return err(engineOutdated());
    const ControlReply reply = opAction(QStringLiteral("list"), {}, kAction, 8);
    if (!reply.ok())
        return err(featureRefusal(reply));
    // An empty "items" array still gives a list; only a missing or wrongly typed one ends in the
    // error below.
    if (auto list = NVNoticeList::fromJson(reply.json))
        return *list;
    return err(AccountError::make(QStringLiteral("unexpected"),
                                  QStringLiteral("The answer about the notices was incomplete. Try again.")));
}

bool acknowledgeNotices(qint64 through)
{
    if (installedEngineVersion() < kNoticesFirstVersion)
        return false;
    return opAction(QStringLiteral("ack"), {{QStringLiteral("id"), QString::number(through)}}, kAction, 8).ok();
}

} // namespace nv::Engine
