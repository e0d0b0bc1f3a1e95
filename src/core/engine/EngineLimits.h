// The rule requests of the daily limits and the Today doors: a site's daily
// limit (a lowering applies at once, a raise waits in the engine), dropping a
// waiting raise, emergency minutes now and a pass for later. The engine keeps
// every rule; these only carry the request.
#pragma once

#include "core/engine/ControlReply.h"
#include "core/engine/Engine.h"
#include "core/engine/EngineResult.h"

#include <optional>

namespace nv::Engine {

// Sector ids: "yt", "ig", "both". `min` goes only with op "set" and minutes.
Items appLimitParams(const QString& op, std::optional<qint64> minutes, const QString& sector);

ControlReply setAppLimit(qint64 minutes, const QString& sector);
ControlReply cancelAppLimitRaise(const QString& sector);

// Target "ig" goes to Instagram's host, every other id to YouTube's.
EngineResult requestEmergency(const QString& target);
EngineResult requestPass(const QString& target);

} // namespace nv::Engine
