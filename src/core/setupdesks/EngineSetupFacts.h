// The engine's road to the setup facts (engines from version 41): where this
// machine is, the regions of a country and the setup table of an audience,
// all through the "config" action. Each call blocks for one request: call
// them off the GUI thread.
#pragma once

#include "core/engine/ControlReply.h"
#include "core/setup/NVSetupAudience.h"
#include "core/setup/NVSetupLocation.h"
#include "core/setup/NVSetupRegions.h"
#include "core/setup/NVSetupTable.h"

#include <optional>

namespace nv::Engine {

inline constexpr qint64 kFirstFactsVersion = 41;

std::optional<NVSetupLocation> setupLocation();
std::optional<NVSetupRegions> setupRegions(const QString& country);
std::optional<NVSetupTable> resolvedSetupTable(const NVSetupAudience& audience);
// The reply test alone: a table the engine resolved for exactly this audience,
// combining only layers the audience allows.
std::optional<NVSetupTable> resolvedSetupTable(const ControlReply& reply, const NVSetupAudience& audience);

} // namespace nv::Engine
