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
inline const QString kProbeHost = QStringLiteral("www.tiktok.com");
inline const QString kProbeUrl = QStringLiteral("http://www.tiktok.com/__norvale_selftest");
// What every block page of the engine carries in its body.
inline const QByteArray kBlockPageMark = QByteArrayLiteral("data-norvale-block-page");

// Whether an answer to the probe is the engine's block page.
bool isBlockPage(const std::optional<EngineChannel::Reply>& reply);

// The probe through the current engine port, with the owner check (no seal:
// nothing secret travels). Blocks for up to `timeout` seconds.
bool blockPageShows(int timeout = 8);

} // namespace nv::Engine
