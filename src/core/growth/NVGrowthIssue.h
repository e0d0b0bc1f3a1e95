// Why a growth operation failed, as a snake-case code, with the catalog key
// of the message the screens show for it. Besides the engine's and server's
// codes: engine_unreachable (no answer), unexpected (an accepted reply that
// does not read), unknown_op, offline and failed (read from a refusal).
#pragma once

#include "core/engine/ControlReply.h"

#include <QString>

namespace nv {

struct NVGrowthIssue {
    QString code;

    // A reply that is not ok.
    static NVGrowthIssue fromReply(const ControlReply& reply);
    QString key() const;

    bool operator==(const NVGrowthIssue&) const = default;
};

} // namespace nv
