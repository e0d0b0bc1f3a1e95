// The failure of an engine-feature request (filters, update gate, notices,
// weekly e-mail): a snake-case code and a finished sentence for the person.
//
// It words only what these requests meet themselves: an engine too old for the
// request, no answer, no token, the offline codes, and the server's own text
// or the generic sentence for every other code. The account errors keep the
// full table of codes; these requests move to them once they are in.
#pragma once

#include "core/engine/ControlReply.h"

#include <QString>

#include <optional>

namespace nv {

struct FeatureError {
    QString code;
    QString message;

    bool operator==(const FeatureError&) const = default;

    static FeatureError make(const QString& code, const std::optional<QString>& server);
    // A refused reply: no answer, a gateway status without a body, an engine
    // that does not know the op ("unknown_operation"), or the engine's code.
    static FeatureError failure(const ControlReply& reply);
    // The failure of a feature request: an engine that does not know the op
    // is told to update, like one below the feature's version.
    static FeatureError refused(const ControlReply& reply);
};

} // namespace nv
