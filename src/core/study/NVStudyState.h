// The stored study state (plan in force, a waiting looser plan, a revision),
// the signed copy of it that devices receive, this device's record of what it
// took, and the rule that takes or refuses a new payload.
#pragma once

#include "core/study/NVStudyPlan.h"

namespace nv::NVStudy {

struct Pending {
    Plan plan;
    qint64 at = 0;
    bool operator==(const Pending&) const = default;
};

struct State {
    Plan plan;
    std::optional<Pending> pending;
    qint64 rev = 0;

    static const State& empty();
    QJsonObject json() const;
    bool operator==(const State&) const = default;
};

struct Payload {
    QString uid;
    qint64 rev = 0;
    qint64 iat = 0;
    QString tz;
    Plan plan;
    std::optional<Pending> pending;

    QJsonObject json() const;
    bool operator==(const Payload&) const = default;
};

struct Device {
    std::optional<QString> uid;
    qint64 rev = -1;
    std::optional<Payload> current;

    QJsonObject json() const;
    bool operator==(const Device&) const = default;
};

struct Acceptance {
    QString decision; // "allow", "stale" or "refuse"
    Device device;
    std::optional<QString> error;
    QJsonObject output;
};

// Refuse with "bad_state" and {"field"}: "study", "study.plan", "study.pending", "study.rev".
Refused<State> readStudy(const QJsonValue& value);
std::optional<Payload> readPayload(const QJsonValue& value);
Refused<Device> readDevice(const QJsonValue& value);
// `sigOK` is the caller's verdict on the payload's signature, which must be a JSON true.
Acceptance accept(const Device& device, const QJsonValue& payload, const QJsonValue& sigOK, qint64 now);

} // namespace nv::NVStudy
