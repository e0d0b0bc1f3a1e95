#include "core/settings/EngineNotices.h"

#include "core/engine/EngineOpAction.h"

namespace nv::Engine {

namespace {
constexpr qint64 kFirstVersion = 35;
const QString kAction = QStringLiteral("notices");
} // namespace

NoticesResult notices()
{
    if (installedEngineVersion() < kFirstVersion)
        return err(FeatureError::make(QStringLiteral("engine_outdated"), std::nullopt));
    const ControlReply reply = opAction(QStringLiteral("list"), {}, kAction, 8);
    if (!reply.ok())
        return err(FeatureError::refused(reply));
    if (auto list = NVNoticeList::fromJson(reply.json))
        return *list;
    return err(FeatureError::make(QStringLiteral("unexpected"),
                                  QStringLiteral("The answer about the notices was incomplete. Try again.")));
}

bool acknowledgeNotices(qint64 through)
{
    if (installedEngineVersion() < kFirstVersion)
        return false;
    return opAction(QStringLiteral("ack"), {{QStringLiteral("id"), QString::number(through)}}, kAction, 8).ok();
}

} // namespace nv::Engine
