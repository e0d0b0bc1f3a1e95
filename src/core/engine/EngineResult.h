// What Engine::control (and the root runs) give: whether it worked, a text for
// the user, and the engine's reply when one came back as a JSON object.
#pragma once

#include "core/engine/ControlReply.h"

#include <QString>

#include <optional>

namespace nv {

struct EngineResult {
    bool ok = false;
    QString output;
    std::optional<ControlReply> reply;

    bool operator==(const EngineResult&) const = default;
};

} // namespace nv
