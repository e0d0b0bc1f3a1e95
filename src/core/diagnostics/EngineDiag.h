// The engine's diagnostics action: the app's own events go to the engine,
// which collects them for the maker when the person has agreed to share them.
#pragma once

#include "core/diagnostics/NVAppDiagEvent.h"
#include "core/engine/ControlReply.h"
#include "core/engine/Engine.h"

namespace nv::Engine {

// The "diag" action with `op`, on YouTube's host, 8 seconds at most. A refused
// reply is reported nowhere, so diagnostics never feed on themselves.
ControlReply diagAction(const QString& op, const Items& items);

// True when the engine says it recorded the event. Engines before 35 and
// invalid events send nothing.
bool recordAppEvent(const NVAppDiagEvent& event);

} // namespace nv::Engine
