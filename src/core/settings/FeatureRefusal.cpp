/*
 * Maps a refused reply to an account error, giving an unknown op the same engine_outdated error as
 * a failed version check.
 */
#include "core/settings/FeatureRefusal.h"

namespace nv::Engine {

AccountError featureRefusal(const ControlReply& reply)
{
    AccountError error = reply.failure(false);
    if (error.code == u"unknown_operation")
        return engineOutdated();
    return error;
}

AccountError engineOutdated()
{
    return AccountError::make(QStringLiteral("engine_outdated"));
}

} // namespace nv::Engine
