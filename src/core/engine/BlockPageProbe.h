// The self-test's look at the filter itself: one plain-HTTP GET through the
// engine's proxy port for a fixed address on a site the engine always closes,
// answered by the engine's block page when filtering works. The address and
// the page's mark live here alone, so the engine stand-in answers the very
// same probe.
#pragma once

#include "core/engine/EngineChannel.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace nv::Engine {

// TikTok is closed whatever the limits say, so its block page always answers.
extern const QString kProbeHost;
extern const QString kProbeUrl;
// What every block page of the engine carries in its body.
extern const QByteArray kBlockPageMark;

// Whether an answer to the probe is the engine's block page.
bool isBlockPage(const std::optional<EngineChannel::Reply>& reply);

// The probe through the current engine port, with the owner check (no seal:
// nothing secret travels). Blocks for up to `timeout` seconds.
bool blockPageShows(int timeout = 8);

} // namespace nv::Engine
