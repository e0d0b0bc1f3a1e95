// The adjust-my-limit switch as the engine reports it, and the engine's answer
// to a request that reads or changes it.
#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace nv {

struct NVAdjustSwitch {
    bool enabled = false;
    // When a requested turn-off happens, on this machine's clock.
    std::optional<QDateTime> offAt;
    // A turn-off was asked for but its day is not drawn yet.
    bool offUndrawn = false;

    // None when the object has no boolean "enabled". Reads the "adjustments"
    // object when the reply has one.
    static std::optional<NVAdjustSwitch> fromJson(const QJsonObject& json, double clockOffset);

    // A requested turn-off is pending (its time is not compared with now).
    bool waiting() const { return enabled && (offAt.has_value() || offUndrawn); }

    bool operator==(const NVAdjustSwitch&) const = default;
};

struct NVAdjustAnswer {
    NVAdjustSwitch adjustments;
    std::optional<QString> decision;
    bool operator==(const NVAdjustAnswer&) const = default;
};

} // namespace nv
